// HDRMainWindow: the commands that change the loaded series as a whole (one-step
// alignment, crop, turns, mirrors) and the de-ghost commands, each followed by a
// merge and the refresh of the views.

#include "app/hdrmainwindow.h"

#include "app/hdrcontrollerpanels.h"
#include "app/hdrgeometrytools.h"
#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/hdrdialogs.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// The alignment's sliders map their lower half onto 0.2 .. 0.5, the upper half stays.
float AlignSliderValue(float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; }

// Each crop side must be at least this many pixels, or the picture's own side when that is
// smaller. CalcCropRect widens any smaller selection up to it and reports -9.
constexpr int kMinimumCropSide = 500;

} // namespace

// In filter-plugin mode this shows notice 0, which says image-size changes are refused, and
// returns true so the caller stops. Otherwise it shows nothing and returns false.
bool HDRMainWindow::RefusedInFilterPluginMode()
{
    if (!IsFilterPluginMode())
        return false;
    ShowFilterPluginModeInformation(0);
    return true;
}

// The preset tile previews are halted only while post-processing is checked and the panel has
// presets, so they do not render while the series is being changed.
void HDRMainWindow::StopPresetPreviews()
{
    if (postProcessingAct && postProcessingAct->isChecked() && m_pControllerPanels &&
        m_pControllerPanels->HasPresetsPanel())
        m_pControllerPanels->StopTilePreviewTimer();
}

// --- one-step alignment ------------------------------------------------------------------------

void HDRMainWindow::AlignOneStep(int step, const char* usageKey)
{
    // Nothing happens in filter-plugin mode or when no series is loaded.
    if (RefusedInFilterPluginMode() || !m_pExposureSeries)
        return;
    StopPresetPreviews();
    // Crop windows are reset before the alignment moves the series they were drawn on.
    if (m_pGeometryTools)
        m_pGeometryTools->ResetCropWindows();
    HDRCountUsage(QString::fromLatin1(usageKey), 1);
    {
        // Two categories: the channel's progress is the mean of alignment and merge.
        HDRProgressThread progress(2, 0);
        using O = HDRRAWDevelopmentOptions;
        // Without development options both values fall back to 0.5, which AlignSliderValue passes
        // through unchanged. A slider at 0.25 becomes 0.25*0.6+0.2 = 0.35, and 0.0 becomes 0.2.
        const float radius = AlignSliderValue(g_pRAWDevelopment ? g_pRAWDevelopment->m_fAlignSearchRadius : 0.5f);
        const float quality = AlignSliderValue(g_pRAWDevelopment ? g_pRAWDevelopment->m_fAlignAccuracy : 0.5f);
        // The artefact-reduction choice is the combo box index, or 0 when no options exist.
        const int artefacts =
            g_pRAWDevelopment ? g_pRAWDevelopment->currentIndex(O::m_pAlignmentReduceArtifactsComboBox) : 0;
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
        // The align step is a function pointer that may be unset, and then only the merge below
        // runs. Each caller passes one step id, so exactly one of the scroll, rotate, zoom and
        // microdetail flags is true.
        if (CExposureSeries::s_LoadingSteps.align)
            CExposureSeries::s_LoadingSteps.align(m_pExposureSeries, 1, step == eALIGN_SCROLL,
                                                  step == eALIGN_ROTATE, step == eALIGN_ZOOM, false,
                                                  step == eALIGN_MICRODETAIL, radius, quality, false, artefacts,
                                                  false, nullptr, false);
        // The series is marked as changed and merged again while the progress object is still
        // alive. Its scope ends at the closing brace, before the views refresh.
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true, MergeSettingsFor(*m_pExposureSeries));
    }
    // At the HDR stage refreshing the exposure display is enough. At any later stage the
    // processing chain is recomputed from the new picture.
    const bool exposurePanel = IsHDRStage();
    updateExposureDisplay(true, exposurePanel, true);
    if (exposurePanel)
        return;
    RecomputeChainAfterPictureChange();
}

// Each button only passes its alignment step and its usage-counter key to AlignOneStep.
void HDRMainWindow::alignZoomClicked() { AlignOneStep(eALIGN_ZOOM, "m_iAlignZoomClicked"); }

void HDRMainWindow::alignRotateClicked() { AlignOneStep(eALIGN_ROTATE, "m_iAlignRotateClicked"); }

void HDRMainWindow::alignScrollClicked() { AlignOneStep(eALIGN_SCROLL, "m_iAlignScrollClicked"); }

void HDRMainWindow::alignMikroClicked() { AlignOneStep(eALIGN_MICRODETAIL, "m_iAlignMikroDetailClicked"); }

// --- crop ----------------------------------------------------------------------------------------

int HDRMainWindow::CalcCropRect(const SCropData* data, int width, int height, int* left, int* right, int* top,
                                int* bottom)
{
    // These defaults (0..500 on both axes) are what the caller receives when data is null and -2
    // is returned.
    int L = 0, R = kMinimumCropSide, T = 0, B = kMinimumCropSide;
    // write stores the current corners through every non-null pointer and passes the result
    // through, so callers may ask for any subset of the four.
    auto write = [&](int result) {
        if (left)
            *left = L;
        if (right)
            *right = R;
        if (top)
            *top = T;
        if (bottom)
            *bottom = B;
        return result;
    };
    if (!data)
        return write(-2);

    const float W = float(width);
    const float H = float(height);
    const Helper::SRangedRectRel& sel = data->rectRel;
    // The relative selection is scaled and truncated to pixels. With a width of 4000, a left of
    // 0.1 gives 400 and a right of 0.9 gives 3600.
    L = int(sel.Left() * W);
    R = int(W * sel.Right());
    T = int(sel.Top() * H);
    B = int(H * sel.Bottom());
    std::cout << "Crop_f: " << sel.Left() << "," << sel.Right() << " - " << sel.Top() << "," << sel.Bottom()
              << std::endl;
    std::cout << "Crop_i: " << L << "," << T << " - " << R << "," << B << std::endl;

    // A positive aspect fixes the ratio, while zero or a negative value leaves the selection free.
    const float v = data->fAspect;
    if (v > 0.0f) {
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Initial Ratio: " << float(R - L) / float(B - T) << std::endl;
        // The rectangle shrinks about its centre to the ratio, never grows.
        CropFitAspect(v, width, height, L, R, T, B);
        std::cout << "Corrected: " << L << "," << T << " - " << R << "," << B << " - s(" << width << "," << height
                  << ")" << std::endl;
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Final Ratio: " << float(R - L) / float(B - T) << std::endl;
    }
    // The rectangle is clamped to the picture after the aspect fit and before the minimum-size
    // growth.
    L = std::max(L, 0);
    R = std::min(R, width);
    T = std::max(T, 0);
    B = std::min(B, height);

    // The minimum size, one pixel on each side per round (the free side takes over at
    // an edge); a picture narrower than the minimum stops at its own side.
    int result = 0;
    const int minWidth = std::min(kMinimumCropSide, width);
    // Take a width of 4000 with L=1000 and R=1300, which is 300 wide. Each round adds 2, so after
    // 100 rounds the rectangle is 900..1400. Starting at L=0, R=200, the left side is stuck, so R
    // alone grows to 500 in 300 rounds. The target never exceeds width, so the loop ends.
    while (R - L < minWidth) {
        L = std::max(L - 1, 0);
        R = std::min(R + 1, width);
        // -9 tells the caller the selection was enlarged. The written coordinates are still
        // usable.
        result = -9;
    }
    const int minHeight = std::min(kMinimumCropSide, height);
    while (B - T < minHeight) {
        T = std::max(T - 1, 0);
        B = std::min(B + 1, height);
        result = -9;
    }
    return write(result);
}

int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* data, int* left, int* right, int* top, int* bottom)
{
    // Without a series the data is treated as missing, so the caller gets -2 and the default
    // corners.
    if (!m_pExposureSeries)
        data = nullptr;
    const int width = m_pExposureSeries ? m_pExposureSeries->m_iWidth : 0;
    const int height = m_pExposureSeries ? m_pExposureSeries->m_iHeight : 0;
    return CalcCropRect(data, width, height, left, right, top, bottom);
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* data)
{
    if (!data || !m_pExposureSeries)
        return;
    int L = 0, R = 0, T = 0, B = 0;
    // The corners are computed again here from the same crop data.
    const int result = CalcCropRectCoordsFromCropData(data, &L, &R, &T, &B);
    if (result == -2)
        return;
    // A -9 result only warns the user, and the enlarged rectangle is still applied.
    if (result == -9) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        RunMessageBox(box);
    }
    // A non-zero Resize result skips the synthetic update and the preview-button refresh.
    if (m_pExposureSeries->Resize(L, T, R, B, true) != 0)
        return;
    m_pExposureSeries->UpdateSynthetics();
    if (m_pImagePreview)
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

void HDRMainWindow::OnImageCrop()
{
    if (RefusedInFilterPluginMode())
        return;
    // The series crop dialog comes with the crop tools: until then the command says so.
    if (!m_pGeometryTools || !m_pGeometryTools->HasSeriesCropWindow()) {
        ShowNotAvailable(QCoreApplication::translate("HDRImagePreview", "Belichtungsreihe zuschneiden"));
        return;
    }
    HDRCountUsage(QStringLiteral("m_iOriginalImageCropOpened"), 1);
    StopPresetPreviews();
    SCropResult crop = m_pGeometryTools->ShowSeriesCropWindow();
    // On cancel the preset previews that StopPresetPreviews halted are rebuilt, under the same
    // condition that stopped them.
    if (crop.bCancelled) {
        if (postProcessingAct && postProcessingAct->isChecked() && m_pControllerPanels &&
            m_pControllerPanels->HasPresetsPanel())
            m_pControllerPanels->CreateAllPreviews(true);
        return;
    }
    {
        // A single progress category, 24, advances through 0, 0.01, 0.5 and 1 as the crop steps
        // finish.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(24, false);
        HDRProgressThread::SetTitle(tr("Bilddaten werden zugeschnitten"));
        HDRProgressThread::AddMessage(24, 0.0f);
        int L = 0, R = 0, T = 0, B = 0;
        // These corners are only needed for the painter crop. CropExposureSeriesFromCropData
        // computes its own from the same data.
        CalcCropRectCoordsFromCropData(&crop.CropData, &L, &R, &T, &B);
        HDRProgressThread::AddMessage(24, 0.01f);
        CropExposureSeriesFromCropData(&crop.CropData);
        HDRProgressThread::AddMessage(24, 0.5f);
        // QRect built from two QPoints includes its bottom-right corner, so R-1 and B-1 give
        // exactly R-L by B-T pixels.
        m_pGeometryTools->PainterCrop(QRect(QPoint(L, T), QPoint(R - 1, B - 1)));
        HDRProgressThread::AddMessage(24, 1.0f);
    }
    // The geometry view is refreshed only after the progress scope has closed.
    geometryClicked();
}

// --- turns and mirrors ---------------------------------------------------------------------------

void HDRMainWindow::TurnSeries(unsigned category, const char* title, const char* usageKey,
                               bool (CExposureSeries::*turn)(), void (IHDRGeometryTools::*painterTurn)())
{
    // turn and painterTurn are member-function pointers: one transforms the series and the other
    // applies the matching transform in the geometry tools.
    StopPresetPreviews();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(category, false);
        // Callers mark the title with QT_TR_NOOP, and it is translated here.
        HDRProgressThread::SetTitle(tr(title));
        HDRProgressThread::AddMessage(category, 0.01f);
        HDRCountUsage(QString::fromLatin1(usageKey), 1);
        // The series is transformed only when it holds at least one exposure.
        if (m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty())
            (m_pExposureSeries->*turn)();
        HDRProgressThread::AddMessage(category, 0.5f);
        if (m_pGeometryTools)
            (m_pGeometryTools->*painterTurn)();
        HDRProgressThread::AddMessage(category, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::RotateLeft()
{
    if (RefusedInFilterPluginMode())
        return;
    TurnSeries(25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateLeftClicked", &CExposureSeries::RotateLeft,
               &IHDRGeometryTools::PainterRotateLeft);
}

void HDRMainWindow::RotateRight()
{
    if (RefusedInFilterPluginMode())
        return;
    TurnSeries(25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateRightClicked", &CExposureSeries::RotateRight,
               &IHDRGeometryTools::PainterRotateRight);
}

void HDRMainWindow::Mirror()
{
    // Mirror and Flip share progress category 26, while both rotations use 25.
    TurnSeries(26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iHMirrorClicked", &CExposureSeries::Mirror,
               &IHDRGeometryTools::PainterMirror);
}

void HDRMainWindow::Flip()
{
    TurnSeries(26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iVMirrorClicked", &CExposureSeries::Flip,
               &IHDRGeometryTools::PainterFlip);
}

// --- de-ghosting ---------------------------------------------------------------------------------

void HDRMainWindow::DeGhostHDROnly()
{
    // With a series loaded this only forces the operator to recompute, leaving the weight maps as
    // they are.
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool bRecalculate)
{
    if (!m_pExposureSeries)
        return;
    // The manual weight maps are cleared, and the recompute runs only when bRecalculate is set.
    m_pExposureSeries->ClearManualWeightmaps();
    if (bRecalculate)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool bRecalculate)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, 0);
        // The manual weight maps are cleared before the automatic de-ghost weights are computed
        // with the slider strength, or 0.5 without options. The calculation step is an optional
        // function pointer.
        m_pExposureSeries->ClearManualWeightmaps();
        const float strength =
            g_pRAWDevelopment ? g_pRAWDevelopment->GetValueF(HDRRAWDevelopmentOptions::m_pDeGhostSlider) : 0.5f;
        if (CExposureSeries::s_LoadingSteps.calcDeGhostWeights)
            CExposureSeries::s_LoadingSteps.calcDeGhostWeights(m_pExposureSeries, strength);
    }
    if (bRecalculate)
        operatorUpdatedForced();
}
