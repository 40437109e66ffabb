#pragma once
// The application's side of the exposure's and the series' listeners: the preview
// switch, pixmaps on the GUI thread, merges with the operator panel's settings, the
// preparation of loaded exposures and the main window's part in every merge run.
// The main window installs both while it exists.

#include "engine/exposurelistener.h"
#include "engine/serieslistener.h"

class HDRMainWindow;

class CExposureListener : public IExposureListener
{
public:
    // The options' preview mode.
    bool PreviewSwitch() override;
    void SetPreviewSwitch(bool on) override;
    // The preferences offer no display gamma choice: pictures show without it.
    bool DisplayGammaView() override { return false; }
    // The preferences' automatic luminance adaption (on without preferences); while
    // it is off, loads and merges take the manual weights of the preferences.
    bool LuminanceAuto() override;
    void LuminanceFromSliders() override;
    // Through HDRPixmapCreator, which hands a worker thread's request to the GUI thread.
    QPixmap CreatePixmap(QImage& image) override;
};

class CSeriesListener : public ISeriesListener
{
public:
    explicit CSeriesListener(HDRMainWindow* window) : m_pWindow(window) {}

    // Whether loaded exposures are prepared as the RAW development options say; the
    // application switches it on at start-up, once the options are loaded.
    static void SetPrepareLoadedExposures(bool on);
    static bool PrepareLoadedExposuresOn();

    // Merges with the operator panel's settings (HDRMainWindow::MergeSettingsFor).
    void MergeRequested(CExposureSeries& series, bool force) override;
    // CExposureSeries::AlignAndOptimizeFromDialog over the whole series, when switched on.
    void PrepareLoadedExposures(CExposureSeries& series) override;
    // The options' real-time mode.
    bool RealTime() override;
    // The application named by a received hand-over file.
    QString ImportApplication() override;
    // The window's part at the start of a merge run; at its end the callers redraw.
    void MergeRunStarted() override;
    void MergeRunFinished() override {}
    // The viewport of the main preview's scroll area; empty without a preview.
    QSize PreviewImageArea() override;
    // The window has no RAW development chain: the pictures stay as loaded.
    void DevelopRAW(const MP_RAWADJUST_DATA&, int, int, const unsigned short*, unsigned short*, int, float, float,
                    float) override
    {
    }

private:
    HDRMainWindow* m_pWindow;
};
