// HDRMainWindow: the panorama viewer, built once and run modally by its command.

#include "app/hdrmainwindow.h"

#include "views/hdrpanoramaview.h"
#include "windows/hdrstatistic.h"

#include <QAction>

void HDRMainWindow::CreatePanoramaWindow()
{
    TimedStep(" ms - createPanoramaWindow", [this] {
        m_pPanoramaView = new HDRPanoramaView(this);
        m_pPanoramaView->setObjectName(QStringLiteral("panorama_window"));
        m_pPanoramaView->SetPictureSource([this](int* width, int* height) { return GetActualResultBuffer(width, height); });
        connect(panoramaViewAct, &QAction::triggered, this, &HDRMainWindow::panoramaView);
    });
}

// The preset tiles render nothing while the viewer runs and are brought up to date
// after it closed.
void HDRMainWindow::panoramaView()
{
    if (!m_pPanoramaView)
        return;
    HDRCountUsage(QStringLiteral("m_iPanoramaViewerOpened"), 1);
    IHDRControllerPanels* panels = m_pControllerPanels;
    const bool pausePresets = postProcessingAct && postProcessingAct->isChecked() && panels && panels->HasPresetsPanel();
    {
        HDRPresetTimerStopHelper timerStop;
        m_pPanoramaView->exec();
    }
    if (pausePresets)
        panels->CreateAllPreviews(true);
}

// A new project: the viewer closes and starts from its start position next time.
void HDRMainWindow::ResetPanoramaWindow()
{
    if (!m_pPanoramaView)
        return;
    if (m_pPanoramaView->isVisible())
        m_pPanoramaView->CloseControlled();
    m_pPanoramaView->resetClicked();
}
