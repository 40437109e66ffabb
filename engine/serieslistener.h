#pragma once
// What the exposure series tells or asks the application around it. The
// application implements it once and installs it with CExposureSeries::SetListener.
// Without one the series merges itself with its own settings record when a change
// asks for a merge, prepares no loaded exposures, recalculates nothing in real
// time, knows no hand-over application, tells nobody of its merge runs and leaves
// pictures undeveloped.

#include "engine/rawadjustdata.h"

#include <QSize>
#include <QString>

class CExposureSeries;

class ISeriesListener
{
public:
    virtual ~ISeriesListener() = default;

    // A change of the series (a removed or added exposure) asks for a merge;
    // unforced it runs only when the change snapshot says so. The application
    // merges with its current merge settings.
    virtual void MergeRequested(CExposureSeries& series, bool force) = 0;
    // Exposures were loaded into the series: aligns, optimises and de-ghosts them as
    // the RAW import options say.
    virtual void PrepareLoadedExposures(CExposureSeries& series) = 0;
    // The real-time switch of the options: an added synthetic exposure merges at once.
    virtual bool RealTime() = 0;
    // The application that handed the images over (empty when none did).
    virtual QString ImportApplication() = 0;
    // A merge run starts (after its settings are in place) and ends.
    virtual void MergeRunStarted() = 0;
    virtual void MergeRunFinished() = 0;
    // The RAW development chain on one RGB48 picture (source and target may be the
    // same), reporting in the category within [offset, offset + scale].
    virtual void DevelopRAW(const MP_RAWADJUST_DATA& data, int width, int height, const unsigned short* src,
                            unsigned short* dst, int category, float offset, float scale, float divisor) = 0;
    // The main preview's picture area, to which the preview resolution adapts in the
    // preview scale mode; empty while there is none.
    virtual QSize PreviewImageArea() { return QSize(); }
};
