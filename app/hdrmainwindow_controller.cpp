// HDRMainWindow: the processing controller's ties to the docks and panels (the
// tile-preview timer guard, the working docks, the compare dock, the preset tiles),
// the exposure inputs global weight and exposure value, and the RAW adjustment of
// the whole series.

#include "app/hdrmainwindow.h"

#include "app/hdrcontrollerpanels.h"
#include "app/hdrgeometrytools.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/postprocessing.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"

#include <QAction>
#include <QCoreApplication>

#include <iostream>

namespace {

bool RealTime() { return COptions::getInstance()->m_bAutoRecalculation; }

IHDRControllerPanels* PresetsPanel()
{
    IHDRControllerPanels* panels = g_pHDRMainWindow ? g_pHDRMainWindow->ControllerPanels() : nullptr;
    return panels && panels->HasPresetsPanel() ? panels : nullptr;
}

} // namespace

// --- the tile-preview timer guard ------------------------------------------------------------------

unsigned HDRPresetTimerStopHelper::m_uiRefCnt = 0;

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt == 0) {
        if (IHDRControllerPanels* panels = PresetsPanel())
            panels->StopTilePreviewTimer();
    }
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt > 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0) {
        if (IHDRControllerPanels* panels = PresetsPanel())
            panels->StartTilePreviewTimer(20);
    }
}

// --- docks, compare dock and tiles -----------------------------------------------------------------

void HDRMainWindow::ShowWorkingDocks(EDockWidget dock)
{
    // The host arranges the docks (the window's own host: updateDockWidgets).
    if (m_pControllerPanels)
        m_pControllerPanels->UpdateDockWidgets(int(dock));
    // The post-processing action is checked exactly in the post-processing stage, also
    // while the window lacks a working dock.
    if (postProcessingAct)
        postProcessingAct->setChecked(dock == eDOCK_PRESETS || dock == eDOCK_POST_PROCESSING);
}

void HDRMainWindow::UpdateCompareWindow()
{
    IHDRControllerPanels* panels = m_pControllerPanels;
    if (!panels || !(panels->IsHDROperatorDockVisible() || panels->IsPostProcessingDockVisible()) ||
        !panels->HasCompareDock())
        return;
    if (panels->RefreshCompareDock())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

void HDRMainWindow::RunChainForTile(CPostProcessing* chain, HDRPresetGroupBox* tile, unsigned short* buffer,
                                    int width, int height)
{
    IHDRControllerPanels* panels = m_pControllerPanels;
    if (!chain || !tile || !panels || !m_pExposureSeries || !buffer || width <= 0 || height <= 0)
        return;
    const QSize label = panels->TileLabelSize(tile);
    if (label.width() <= 0 || label.height() <= 0)
        return;
    chain->SetAccordingExposureSeries(m_pExposureSeries);
    chain->InitBuffer(buffer, QSize(width, height), label, true);
    chain->Process(unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight), true);
    panels->UpdateLabelPixmap(tile);
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries)
        return;
    if (m_pGeometryTools)
        m_pGeometryTools->ResetCropWindows();
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true, MergeSettingsFor(*m_pExposureSeries));
    }
    const bool hdrStage = IsHDRStage();
    updateExposureDisplay(hdrStage, true, true);
    if (!hdrStage)
        RecomputeChainAfterPictureChange();
}

void HDRMainWindow::RecomputeChainAfterPictureChange()
{
    // The picture changed under the chain: recompute it even with real-time mode off,
    // so the stage does not keep showing the merged picture with nothing to refresh.
    ForceCurrentPostProcessing();
    if (IHDRControllerPanels* panels = m_pControllerPanels; panels && panels->HasPresetsPanel())
        panels->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

// --- exposure inputs -------------------------------------------------------------------------------

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight)
{
    if (pExposure && m_pExposureSeries) {
        // A weight the user set before leaves the panel's weight preset.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pControllerPanels)
            m_pControllerPanels->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        if (m_pExposureSeries->HasStateChanged(false)) {
            if (RealTime()) {
                HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
                if (m_pExposureSeries->HDR(false, MergeSettingsFor(*m_pExposureSeries)))
                    updateExposureDisplay(true, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->SetRefreshButtonEnabled(true);
            }
        }
    }
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, f32 fExposureValue)
{
    CExposureSeries* series = m_pExposureSeries;
    if (pExposure && series && fExposureValue != pExposure->m_fExposureValue) {
        series->RememberState();
        bool merged = true;
        {
            HDRProgressThread progress(2, unsigned(getProgressThreadDelay()));
            if (pExposure->m_bSynthetic) {
                pExposure->Synthetic(series->m_pMaster, fExposureValue);
            } else {
                pExposure->ReExpose(fExposureValue);
                // The synthetic exposures follow the master before the merge reads them.
                // Their average luminance is taken with the luminance weights the merge
                // derives from the new master, or the first merge after the change would
                // weigh them with stale averages and the next merge give another picture.
                if (pExposure == series->m_pMaster) {
                    series->CreateLuminanceRGBFromMaster();
                    series->UpdateSynthetics();
                }
            }
            if (RealTime())
                merged = series->HDR(false, MergeSettingsFor(*series));
        }
        if (merged)
            updateExposureDisplay(true, true, true);
        if (m_pDisplayedExposure && m_pControllerPanels)
            m_pControllerPanels->UpdateHistogramOf(m_pDisplayedExposure);
        if (!RealTime() && m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
}

// --- RAW adjustment --------------------------------------------------------------------------------

void HDRMainWindow::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        HDRProgressThread::OpenCategory(22, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        HDRProgressThread::AddMessage(22, 0.0f);
        m_pExposureSeries->CalcRAWAdjust(data);
    }
    geometryClicked();
}
