// The application's listeners of the exposures and the series.

#include "app/enginelisteners.h"

#include "app/hdrmainwindow.h"
#include "engine/exposureseries.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"

#include <QImage>

#include <atomic>

namespace {
// Off until SetPrepareLoadedExposures switches it on; atomic, so it can be set and read on
// different threads without a lock.
std::atomic<bool> s_bPrepareLoadedExposures{false};
}

bool CExposureListener::PreviewSwitch()
{
    // The preview mode lives in the options singleton, so this listener and the preferences always
    // see the same value.
    return COptions::getInstance()->m_bPreviewMode;
}

void CExposureListener::SetPreviewSwitch(bool on)
{
    COptions::getInstance()->m_bPreviewMode = on;
}

// Asked on the thread that drives the core: the applied values of the snapshot.
bool CExposureListener::LuminanceAuto() { return !g_pOptionsWindow || g_pOptionsWindow->GetSnapshot().luminanceAuto; }

void CExposureListener::LuminanceFromSliders()
{
    // Without a preferences window the call does nothing.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetLuminanceRGBBySliderValues();
}

QPixmap CExposureListener::CreatePixmap(QImage& image)
{
    // The pixmap is ready once the constructor returns; only the image's address is handed over,
    // so the image must outlive that call.
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

void CSeriesListener::SetPrepareLoadedExposures(bool on)
{
    s_bPrepareLoadedExposures = on;
}

bool CSeriesListener::PrepareLoadedExposuresOn()
{
    return s_bPrepareLoadedExposures;
}

void CSeriesListener::MergeRequested(CExposureSeries& series, bool force)
{
    // MergeSettingsFor is static and falls back to the series' own record when there is no
    // operator panel.
    series.HDR(force, HDRMainWindow::MergeSettingsFor(series));
}

void CSeriesListener::PrepareLoadedExposures(CExposureSeries& series)
{
    if (s_bPrepareLoadedExposures)
        series.AlignAndOptimizeFromDialog(nullptr, true);
}

bool CSeriesListener::RealTime()
{
    return COptions::getInstance()->m_bAutoRecalculation;
}

QString CSeriesListener::ImportApplication()
{
    // m_pWindow is stored unchecked by the constructor, so these forwarding calls need a window.
    return m_pWindow->ImportApplication();
}

void CSeriesListener::MergeRunStarted()
{
    m_pWindow->MergeRunStarted();
}

QSize CSeriesListener::PreviewImageArea()
{
    HDRImagePreview* preview = m_pWindow->ImagePreview();
    // The viewport is the visible area without scroll bars; without a preview or scroll area an
    // invalid QSize is returned.
    return preview && preview->ScrollArea() ? preview->ScrollArea()->viewport()->size() : QSize();
}
