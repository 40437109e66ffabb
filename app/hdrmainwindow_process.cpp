// HDRMainWindow: the processing controller (merge, post-processing run, preview and
// real-time modes) and the current buffers that views and tools read.

#include "app/hdrmainwindow.h"

#include "app/enginelisteners.h"
#include "app/hdrcontrollerpanels.h"
#include "app/postprocessinglistener.h"
#include "app/saveresultservices.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/postprocessing.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/options.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "tools/cropdata.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QIcon>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>

#include <memory>

// The preview's way back to the window.
class CPreviewHost : public HDRImagePreviewHost
{
public:
    // Keeps the window pointer without owning it. The window creates this host in
    // InstallProcessingServices and deletes it in UninstallProcessingServices, so every forward
    // below relies on the window outliving it.
    explicit CPreviewHost(HDRMainWindow* window) : m_pWindow(window) {}
    QPixmap GetSourceImage() override { return m_pWindow->GetSourceImage(); }
    QPixmap GetResultImage() override { return m_pWindow->GetResultImage(); }
    void PreviewChangeCounted() override { m_pWindow->PreviewChangeCounted(); }
    // True only while a merged buffer exists. The width and height come from GetActualHDRBuffer,
    // which sets both to 0 when no series is loaded.
    bool ShownSeriesSize(int* width, int* height) override
    {
        return m_pWindow->GetActualHDRBuffer(width, height) != nullptr;
    }
    // The preview's tool-bar controls and painting. The geometry commands are the
    // window's; weight painting, the effect panel's point of interest and the
    // depth-map group have no window side in this version: those calls end here.
    // A finished weight stroke is painted by the window.
    QAction* PaintSizeAction(bool plus) override
    {
        // Returns the window's own plus or minus action rather than a new one, so the preview
        // enables or triggers the same action the window's tool bar uses.
        return plus ? m_pWindow->paintSizePlusAct : m_pWindow->paintSizeMinusAct;
    }
    void ImageCrop() override { m_pWindow->OnImageCrop(); }
    void Mirror() override { m_pWindow->Mirror(); }
    void Flip() override { m_pWindow->Flip(); }
    void RotateLeft() override { m_pWindow->RotateLeft(); }
    void RotateRight() override { m_pWindow->RotateRight(); }
    void WeightDrawEnded(const QVarLengthArray<QPoint>& points, float brushSize, float opacity) override
    {
        m_pWindow->weightDrawEnded(points, brushSize, opacity);
    }
    void UpdateRadarLabel(float, float) override {}
    void SetDepthmapGroupboxVisible(bool) override {}
    // Read from HDRPositionPicker's static picking mode, not from the window.
    int PickingMode() override { return HDRPositionPicker::s_ePickingMode; }

private:
    HDRMainWindow* m_pWindow;
};

// The operator panel's way back to the window.
class COperatorPanelHost : public HDROperatorPanelHost
{
public:
    // Keeps the window pointer without owning it. It is created and deleted by the window together
    // with the preview host.
    explicit COperatorPanelHost(HDRMainWindow* window) : m_pWindow(window) {}
    void DeGhostFull(bool recalculate) override { m_pWindow->DeGhostFull(recalculate); }
    void DeGhostErase(bool recalculate) override { m_pWindow->DeGhostErase(recalculate); }
    void DeGhostHDROnly() override { m_pWindow->DeGhostHDROnly(); }
    unsigned short* ActualHDRBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualHDRBuffer(width, height);
    }
    bool SeriesDynamicRange(float* ratio) override
    {
        // Without a loaded series this returns false and leaves *ratio as the caller set it.
        const CExposureSeries* s = m_pWindow->ExposureSeries();
        if (!s)
            return false;
        *ratio = s->m_fHDRDynamic;
        return true;
    }
    bool PreviewModeButtonVisible() override
    {
        const HDRImagePreview* preview = m_pWindow->ImagePreview();
        // Each pointer is tested before use. The result is true only when a preview exists, it has
        // a preview-mode button, and that button is not hidden.
        return preview && preview->PreviewModeButton() && !preview->PreviewModeButton()->isHidden();
    }
    void TogglePreviewMode() override
    {
        // Precondition: a preview that exists has its preview-mode button; only the preview itself
        // is tested here.
        if (HDRImagePreview* preview = m_pWindow->ImagePreview())
            preview->PreviewModeButton()->toggle();
    }
    int RunMessageBox(QMessageBox& box) override { return HDRMainWindow::RunMessageBox(box); }
    bool AskSafetyQuestions() override
    {
        // Reads the ini file on every call. A missing key counts as true, so safety questions are
        // asked until the option is stored as false.
        const QSettings settings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
        return settings.value(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true).toBool();
    }
    void CountUsage(const QString& key) override { HDRCountUsage(key, 1); }
    int RunInputDialog(QInputDialog& dialog) override { return HDRMainWindow::RunInputDialog(dialog); }
    QStringList OpenFilesDialog(const QString& caption, const QString& folder, const QString& filter) override
    {
        return m_pWindow->RunOpenFilesDialog(caption, folder, filter, nullptr);
    }
    QString SaveFileDialog(const QString& caption, const QString& path, const QString& filter) override
    {
        return m_pWindow->RunSaveFileDialog(caption, path, filter, nullptr);
    }
    QString ProfileDialogFolder() override { return m_pWindow->DialogStartFolder(HDRMainWindow::eFolderProfile); }
    void SendToImportApplication() override { m_pWindow->SendToImportApplication(); }
    // Closing the main window goes through the window's exit() command, the same path as the
    // window's own quit.
    void CloseMainWindow() override { m_pWindow->exit(); }

private:
    HDRMainWindow* m_pWindow;
};

// What saving and printing the result need of the series, the stage and the preview.
class CSaveResultServices : public ISaveResultServices
{
public:
    // Keeps the window pointer without owning it. It is created in InstallProcessingServices and
    // deleted in UninstallProcessingServices.
    explicit CSaveResultServices(HDRMainWindow* window) : m_pWindow(window) {}
    const uint16_t* MergedBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualHDRBuffer(width, height);
    }
    const uint16_t* PostProcessingBuffer() override
    {
        // Only the pointer is passed on; the size GetActualPPBuffer writes is dropped. The result
        // is null in the merge stage, without a series, or without a current chain.
        int w = 0, h = 0;
        return m_pWindow->GetActualPPBuffer(&w, &h);
    }
    // The two panel answers are always opposite, since both come from IsHDRStage.
    bool IsExposureSeriesPanelVisible() const override { return m_pWindow->IsHDRStage(); }
    bool IsPostProcessingPanelVisible() const override { return !m_pWindow->IsHDRStage(); }
    QString MasterFileName() const override
    {
        const CExposureSeries* s = m_pWindow->ExposureSeries();
        return s && s->m_pMaster ? s->m_pMaster->m_strFilePath : QString();
    }
    int MasterDestDPI() const override
    {
        const CExposureSeries* s = m_pWindow->ExposureSeries();
        // 300 is the fallback when no series or no master exposure is loaded.
        return s && s->m_pMaster ? s->m_pMaster->m_iDestDPI : 300;
    }
    QString MergedFileName() const override
    {
        const CExposureSeries* s = m_pWindow->ExposureSeries();
        // An empty name is returned without a series. The arguments to GetMergedFilename are
        // passed through unchanged.
        return s ? s->GetMergedFilename(30, true) : QString();
    }
    // The window offers no crop before saving: the whole picture is saved.
    SCropResult ShowCropWindow() override
    {
        // Only bCancelled is set, so saving proceeds; every other field keeps SCropResult's
        // default value.
        SCropResult result;
        result.bCancelled = false;
        return result;
    }
    void DrawCaption(QPainter&, const SCropData&) override {}
    void TogglePreviewMode() override
    {
        if (HDRImagePreview* preview = m_pWindow->ImagePreview())
            preview->PreviewModeButton()->toggle();
    }
    // The float file types get the series fused into float afresh, not the 16-bit
    // picture converted.
    bool FuseSeriesIntoFloat(FIBITMAP* rgbfBitmap) override
    {
        CExposureSeries* s = m_pWindow->ExposureSeries();
        // False without a loaded series; otherwise whatever FuseIntoFloatBitmap reports for the
        // caller's float bitmap.
        return s && s->FuseIntoFloatBitmap(rgbfBitmap);
    }

private:
    HDRMainWindow* m_pWindow;
};

namespace {

// Both read the options singleton on each call. A change written by previewModeToggled or
// realTimeModeToggled is therefore seen at once by every caller below.
bool PreviewSwitch() { return COptions::getInstance()->m_bPreviewMode; }
bool RealTime() { return COptions::getInstance()->m_bAutoRecalculation; }

// Opens the post-processing progress: categories 5, 12 and 13, titled "Tonemapping".
std::unique_ptr<HDRProgressThread> PostProcessingProgress(unsigned delay)
{
    // The returned pointer keeps the progress object alive for as long as the caller holds it.
    // Callers keep it in a local, so it lives until the end of their scope and spans all the work
    // done there.
    auto progress = std::make_unique<HDRProgressThread>(3, delay);
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::OpenCategory(12, false);
    HDRProgressThread::OpenCategory(13, false);
    HDRProgressThread::AddMessage(5, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
    return progress;
}

} // namespace

void HDRMainWindow::InstallProcessingServices()
{
    // Sender and receiver are this window, which lives in the GUI thread. With Qt's default
    // automatic connection, an emit from a worker thread is therefore queued and the slot runs in
    // the GUI thread's event loop, while a GUI-thread emit calls it directly.
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
    HDRPixmapCreatorHost::Install(this);
    HDRPositionPickerHost::Install(this);
    // The save-services object is only created here; it becomes the active one only when
    // m_pSaveResultServices is pointed at it, which Uninstall checks before deleting.
    m_pPreviewHost = new CPreviewHost(this);
    m_pSaveServicesOfSeries = new CSaveResultServices(this);
    HDRImagePreview::SetHost(m_pPreviewHost);
    m_pOperatorPanelHost = new COperatorPanelHost(this);
    HDROperatorDockWidget::SetHost(m_pOperatorPanelHost);

    // Both listeners are owned by the window and deleted in Uninstall. The post-processing
    // listener is a shared instance that is only attached here, never owned.
    m_pExposureListener = new CExposureListener;
    m_pSeriesListener = new CSeriesListener(this);
    IExposure::SetListener(m_pExposureListener);
    CExposureSeries::SetListener(m_pSeriesListener);
    CPostProcessing::SetListener(CPostProcessingListener::Instance());
}

void HDRMainWindow::UninstallProcessingServices()
{
    // The series is deleted first, while all listeners and hosts are still installed.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // Each global hook is cleared only if it still points at this window's object, so a host
    // installed by other code after this one stays in place.
    if (HDRPixmapCreatorHost::Get() == this)
        HDRPixmapCreatorHost::Install(nullptr);
    if (HDRPositionPickerHost::Get() == this)
        HDRPositionPickerHost::Install(nullptr);
    if (HDRImagePreview::Host() == m_pPreviewHost)
        HDRImagePreview::SetHost(nullptr);
    delete m_pPreviewHost;
    m_pPreviewHost = nullptr;
    if (HDROperatorDockWidget::Host() == m_pOperatorPanelHost)
        HDROperatorDockWidget::SetHost(nullptr);
    delete m_pOperatorPanelHost;
    m_pOperatorPanelHost = nullptr;
    if (m_pSaveResultServices == m_pSaveServicesOfSeries)
        m_pSaveResultServices = nullptr;
    delete m_pSaveServicesOfSeries;
    m_pSaveServicesOfSeries = nullptr;
    if (IExposure::Listener() == m_pExposureListener)
        IExposure::SetListener(nullptr);
    delete m_pExposureListener;
    m_pExposureListener = nullptr;
    // The shared post-processing listener is only detached, never deleted, unlike the two owned
    // listeners around it.
    if (CPostProcessing::Listener() == CPostProcessingListener::Instance())
        CPostProcessing::SetListener(nullptr);
    if (CExposureSeries::Listener() == m_pSeriesListener)
        CExposureSeries::SetListener(nullptr);
    delete m_pSeriesListener;
    m_pSeriesListener = nullptr;
}

bool HDRMainWindow::IsHDRStage() const
{
    // The exposure dock decides; while the window has none, the post-processing action.
    if (m_pControllerPanels) {
        // The dock answers in three states: negative means there is no exposure dock, 0 hidden,
        // and any other value visible. For example, -1 falls through to the action below, where a
        // missing or unchecked post-processing action means the HDR stage.
        const int visible = m_pControllerPanels->IsExposureDockVisible();
        if (visible >= 0)
            return visible != 0;
    }
    return !(postProcessingAct && postProcessingAct->isChecked());
}

// --- merge and chain runs ---------------------------------------------------------------------

HDRMergeSettings HDRMainWindow::MergeSettingsFor(const CExposureSeries& series)
{
    // The series' stored settings are the base; the operator dock, when present, overwrites
    // whatever it fills from its controls.
    HDRMergeSettings settings = series.m_MergeSettings;
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->FillMergeSettings(settings);
    return settings;
}

bool HDRMainWindow::MergeSeries(bool force)
{
    if (!m_pExposureSeries)
        return false;
    // The progress object spans only the merge. Without a series the result is false; otherwise it
    // is HDR's own result, with force passed through.
    HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
    return m_pExposureSeries->HDR(force, MergeSettingsFor(*m_pExposureSeries));
}

void HDRMainWindow::runCurrentPostProcessing(bool showPixmap)
{
    CPostProcessing* chain = m_pCurrentPostProcessing;
    int w = 0, h = 0;
    // A non-null buffer implies a loaded series, since GetActualHDRBuffer returns null without
    // one. That is why the series is dereferenced below without a further check.
    unsigned short* hdr = GetActualHDRBuffer(&w, &h);
    if (!chain || !hdr)
        return;
    chain->SetAccordingExposureSeries(m_pExposureSeries);
    // The chain gets the full merged buffer, with the same size as both source and view size, and
    // without preview mode. Process then receives the series' full-resolution width and height.
    chain->InitBuffer(hdr, QSize(w, h), QSize(w, h), false);
    chain->Process(unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight), false);
    if (showPixmap)
        RedrawResultViews();
}

void HDRMainWindow::RedrawResultViews()
{
    if (m_pImagePreview && m_pCurrentPostProcessing) {
        // A null pixmap leaves the preview showing its previous picture. The histogram below is
        // refreshed even when no preview or chain exists.
        const QPixmap pixmap = m_pCurrentPostProcessing->CreatePixmap(true, false);
        if (!pixmap.isNull())
            m_pImagePreview->SetPixmap(pixmap);
    }
    if (m_pControllerPanels)
        m_pControllerPanels->UpdateHistogramFromResult();
}

void HDRMainWindow::MergeRunStarted()
{
    // The first merge run fits the picture to the screen, and every merge run counts as a project
    // change.
    FitToScreenOnFirstCalculation();
    ProjectChanged();
}

void HDRMainWindow::ForceCurrentPostProcessing()
{
    CPostProcessing* chain = m_pCurrentPostProcessing;
    if (!chain)
        return;
    COptions* options = COptions::getInstance();
    const bool realTime = options->m_bAutoRecalculation;
    // Real-time mode and the force flag are raised only for this one call, so
    // updateCurrentPostProcessing computes instead of just enabling the refresh button. Both are
    // restored afterwards. For example, with real-time off, the saved value false is written back
    // after the run.
    options->m_bAutoRecalculation = true;
    chain->m_bForceUpdate = true;
    updateCurrentPostProcessing();
    chain->m_bForceUpdate = false;
    options->m_bAutoRecalculation = realTime;
}

void HDRMainWindow::ProjectChanged()
{
    if (saveProjectAct)
        saveProjectAct->setEnabled(true);
    // Together with enabling Save above, every counted change marks the project as modified.
    ++m_iChangeCounter;
    // An undo point leaves the count at 2: from the first edit after it on (the third
    // after a new project), the timeline no longer shows the state of a selected point.
    if (m_iChangeCounter > 2 && m_pControllerPanels)
        m_pControllerPanels->ClearTimelineSelection();
    updateWindowTitle();
}

void HDRMainWindow::PreviewChangeCounted() { ProjectChanged(); }

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    // Batch mode never changes the zoom.
    if (MP_UI_GetIsBatchMode())
        return;
    // Only the first call that has a preview fits and clears the flag, so later runs keep the
    // user's zoom. Without a preview the flag stays set for a later call.
    if (m_bFirstCalculation && m_pImagePreview) {
        m_pImagePreview->FitToScreen();
        m_bFirstCalculation = false;
    }
}

void HDRMainWindow::postProcessing()
{
    IHDRControllerPanels* panels = m_pControllerPanels;
    // A click on the checked action unchecked it: the stage stays, nothing is computed.
    if (postProcessingAct && sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        ShowWorkingDocks(eDOCK_PRESETS);
        // The action is checked again, so the command acts as a one-way switch into the
        // post-processing stage.
        postProcessingAct->setChecked(true);
        return;
    }
    if (panels)
        panels->EndPaintMode();
    MP_UI_SetDisplayGammaHDRMode(0);
    // The heatmap state is read before overlays are switched and the mode cleared, because the
    // re-merge decision below depends on the old state.
    const bool heatmapWasOn = MP_UI_GetHeatmapMode() != 0;
    if (panels)
        panels->EnterPostProcessingOverlays();
    MP_UI_SetHeatmapMode(0);
    // With real-time off, a merge still pending in the HDR stage is caught up first.
    // refreshClicked merges only if the refresh button is enabled.
    if (!RealTime() && IsHDRStage())
        refreshClicked();
    // The merged picture was drawn with the luminance map: merge it again without.
    if (heatmapWasOn && m_pExposureSeries) {
        m_pExposureSeries->HasStateChanged(true);
        if (MergeSeries(true))
            updateExposureDisplay(false, true, false);
    }
    if (postProcessingAct)
        postProcessingAct->setEnabled(true);
    if (editExposureLatitudeAct)
        editExposureLatitudeAct->setChecked(false);
    // The progress stays open through the preset previews or the chain run and the remaining
    // updates, until this method returns.
    auto progress = PostProcessingProgress(unsigned(getProgressThreadDelay()));
    // With a presets panel the panel's previews are rebuilt; only otherwise is the bound chain run
    // directly on the full merged buffer.
    if (panels && panels->HasPresetsPanel())
        panels->CreateAllPreviews(true);
    else if (m_pCurrentPostProcessing)
        runCurrentPostProcessing(true); // without presets panel the bound chain runs
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (panels && m_pExposureSeries)
        panels->ShowExifOf(m_pExposureSeries->m_pMaster);
    ShowWorkingDocks(eDOCK_PRESETS);
    UpdateCompareWindow();
    if (panels)
        panels->UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    // Preset timers are held stopped for the whole command, including the nested call below, which
    // stops them again in its own scope.
    HDRPresetTimerStopHelper timerStop;
    ShowWorkingDocks(eDOCK_PRESETS);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!pPostProcessing)
        return;
    auto progress = PostProcessingProgress(unsigned(getProgressThreadDelay()));
    // With real-time off the chain is forced, so the three-argument overload computes it and then
    // clears the flag.
    if (!RealTime())
        pPostProcessing->m_bForceUpdate = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    HDRPresetTimerStopHelper timerStop;
    IHDRControllerPanels* panels = m_pControllerPanels;
    if (CPostProcessing* chain = pPostProcessing) {
        int w = 0, h = 0;
        // By default the full merged buffer. In preview mode the series' preview buffer and
        // preview size replace it, even when the preview buffer is null.
        unsigned short* buffer = GetActualHDRBuffer(&w, &h);
        if (bPreview && m_pExposureSeries) {
            buffer = m_pExposureSeries->m_pBufferPrev;
            w = m_pExposureSeries->m_iWidthPrev;
            h = m_pExposureSeries->m_iHeightPrev;
        }
        // A null or empty buffer still lets the chain become current and the tiles be marked, but
        // nothing is computed.
        const bool computable = buffer && w > 0 && h > 0;
        bool mainPart = true;
        if (bPreview || chain->m_bForceUpdate) {
            if (computable)
                RunChainForTile(chain, pPresetGroupBox, buffer, w, h);
            // The main part is skipped only for a plain preview call. Cases: preview without force
            // computes the tile only; preview with force computes the tile and the main picture; a
            // non-preview call without force runs only the main part.
            mainPart = !(bPreview && !chain->m_bForceUpdate);
        }
        if (mainPart) {
            if (panels)
                panels->SetCurrentPostProcessing(chain);
            // The main picture is recomputed only when switching to a different chain or when
            // forced. Selecting the current chain again only updates the panel marks. After
            // editExposureLatitude clears the current chain, any chain counts as different.
            if (computable && (chain != m_pCurrentPostProcessing || chain->m_bForceUpdate)) {
                chain->SetAccordingExposureSeries(m_pExposureSeries);
                chain->InitBuffer(buffer, QSize(w, h), QSize(w, h), bPreview);
                chain->Process(unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight),
                               bPreview);
                if (m_pImagePreview) {
                    const QPixmap pixmap = chain->CreatePixmap(true, bPreview);
                    if (!pixmap.isNull())
                        m_pImagePreview->SetPixmap(pixmap);
                }
                if (panels)
                    panels->UpdateHistogramFromResult();
            }
            if (panels) {
                panels->ResetCalculatedStates();
                panels->MarkTileCurrent(pPresetGroupBox);
            }
            // The chain becomes current even when nothing was computable.
            m_pCurrentPostProcessing = chain;
        }
        UpdateCompareWindow();
        if (panels)
            panels->UpdateRadarLabel(-1.0f, -1.0f);
        // The large histogram gives way to the picture.
        if (!bPreview && m_pImagePreview && m_pImagePreview->IsHistogram()) {
            const QPixmap pixmap = chain->CreatePixmap(true, false);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap);
        }
        // The force flag is used once; the next call on this chain is a plain one again.
        chain->m_bForceUpdate = false;
    }
    if (panels)
        panels->ResetExposureLabelHighlights();
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    HDRPresetTimerStopHelper timerStop;
    CPostProcessing* chain = m_pCurrentPostProcessing;
    int w = 0, h = 0;
    unsigned short* hdr = GetActualHDRBuffer(&w, &h);
    // Nothing happens without a chain, a series, a merged buffer or a preview.
    if (!chain || !m_pExposureSeries || !hdr || !m_pImagePreview)
        return;
    IHDRControllerPanels* panels = m_pControllerPanels;
    ShowWorkingDocks(eDOCK_POST_PROCESSING);
    HDRPresetGroupBox* tile = panels ? panels->GetSelectedPresetGroupBox() : nullptr;
    // With real-time off nothing is computed: the refresh button is enabled and the tile buttons
    // unless the chain asks to keep them. m_bKeepTileButtons is not reset on this path.
    if (!RealTime()) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        if (tile && !chain->m_bKeepTileButtons)
            panels->EnableTileButtons(tile);
        return;
    }
    // During a parameter animation only the main picture follows.
    if (MP_UI_GetAnimMode() == 0 && tile && (chain->m_bChanged || chain->m_bForceUpdate)) {
        RunChainForTile(chain, tile, hdr, w, h);
        if (chain->m_bChanged && !chain->m_bKeepTileButtons)
            panels->EnableTileButtons(tile);
    }
    // Unchanged chains are not recomputed unless forced, for example by
    // ForceCurrentPostProcessing.
    if (chain->m_bChanged || chain->m_bForceUpdate) {
        auto progress = PostProcessingProgress(unsigned(getProgressThreadDelay()));
        runCurrentPostProcessing(true);
    }
    UpdateCompareWindow();
    if (panels) {
        panels->UpdateRadarLabel(-1.0f, -1.0f);
        panels->RefreshGeometryPainter();
    }
    // The keep request holds for one real-time run only.
    chain->m_bKeepTileButtons = false;
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    HDRPresetTimerStopHelper timerStop;
    // The mode is stored before the early return, so it also applies to the next series loaded.
    COptions::getInstance()->m_bPreviewMode = bEnabled;
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty())
        return;
    // The chain is rerun only in the post-processing stage with a bound chain. Otherwise only the
    // merge is redone and the exposure display redrawn.
    const bool postProcessingBranch = m_pCurrentPostProcessing && !IsHDRStage();
    {
        // The progress count is 4 when the chain runs inside the same progress after the merge,
        // and 1 for the merge alone.
        HDRProgressThread progress(postProcessingBranch ? 4 : 1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, MergeSettingsFor(*m_pExposureSeries));
        if (postProcessingBranch) {
            HDRProgressThread::OpenCategory(5, false);
            HDRProgressThread::OpenCategory(12, false);
            HDRProgressThread::OpenCategory(13, false);
            HDRProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0);
            HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
            // Computed without drawing; the result views are redrawn after the progress closed.
            runCurrentPostProcessing(false);
            UpdateCompareWindow();
            if (m_pControllerPanels)
                m_pControllerPanels->UpdateRadarLabel(-1.0f, -1.0f);
        }
    }
    if (postProcessingBranch)
        RedrawResultViews();
    else
        updateExposureDisplay(true, true, true);
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        // After the size change the preview is shown at actual size, and the refresh button is
        // turned off because both stages are now up to date.
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pControllerPanels)
        m_pControllerPanels->UpdateHDRContrastLabel();
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    COptions::getInstance()->m_bAutoRecalculation = bEnabled;
    // Turning real-time on catches up at once on whatever was left for the refresh button.
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::refreshClicked()
{
    if (IsHDRStage()) {
        // Only what real-time mode left out (the refresh button says so).
        if (m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty() && m_pImagePreview &&
            m_pImagePreview->GetRefreshButtonEnabled()) {
            MergeSeries(false);
            updateExposureDisplay(true, true, true);
        }
    } else {
        ForceCurrentPostProcessing();
    }
    if (m_pImagePreview) {
        // Both button states are reset on every path, including when nothing was merged.
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::UpdateHDRForced(bool bUpdateDisplay)
{
    if (!m_pExposureSeries)
        return;
    // A forced merge with the operator's current settings. With bUpdateDisplay the series picture
    // replaces any single exposure shown.
    MergeSeries(true);
    if (bUpdateDisplay) {
        updateExposureDisplay(false, true, false);
        ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
    }
}

void HDRMainWindow::operatorUpdated()
{
    if (m_pExposureSeries) {
        // The state is remembered before the series is prepared, and the merge runs only if the
        // series then reports a changed state.
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
    }
    if (m_pExposureSeries && m_pExposureSeries->HasStateChanged(false)) {
        if (RealTime()) {
            if (MergeSeries(false))
                updateExposureDisplay(!m_bDisplayedExposureColour, true, true);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    ShowWorkingDocks(eDOCK_HDR_OPERATOR);
}

void HDRMainWindow::operatorUpdatedForced()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (RealTime()) {
            if (MergeSeries(true))
                updateExposureDisplay(!m_bDisplayedExposureColour, true, true);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    ShowWorkingDocks(eDOCK_HDR_OPERATOR);
}

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    // A null exposure changes nothing, but the exposure-series dock is still shown.
    if (pExposure && m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        pExposure->m_bActive = bActive;
        if (RealTime()) {
            if (MergeSeries(false))
                updateExposureDisplay(false, true, false);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
}

void HDRMainWindow::editExposureLatitude()
{
    if (postProcessingAct)
        postProcessingAct->setChecked(false);
    if (editExposureLatitudeAct)
        editExposureLatitudeAct->setChecked(true);
    // Without a current chain, the next updatePostProcessing on any chain counts as a switch and
    // recomputes.
    m_pCurrentPostProcessing = nullptr;
    updateExposureDisplay(false, true, false);
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
    UpdateCompareWindow();
}

// --- what the preview shows --------------------------------------------------------------------

void HDRMainWindow::updateExposureDisplay(bool keepDisplayedExposure, bool refreshPicture, bool panelFlag)
{
    HDRExposureDockWidget* panel = ExposurePanel();
    // These actions need a picture: disabled while no non-empty series is loaded and enabled
    // otherwise. Null entries are skipped both times.
    QAction* const pictureActions[] = {rawModuleAct,        editExposureLatitudeAct,      saveResultImageAct,
                                       sendResultImageToLumentisAct, sendResultImageToAct, exportExposureSeriesAct,
                                       editWeightMapsAct,   postProcessingAct,            showExifAct,
                                       showHistogramAct,    showHistogramMenuAct,         showFullscreenAct};
    // A series with no exposures counts as not loaded: the preview is cleared, the panel reset and
    // the shown exposure forgotten.
    const bool loaded = m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty();
    if (!loaded) {
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        if (panel)
            panel->UpdateDisplay(nullptr, false);
        if (m_pControllerPanels)
            m_pControllerPanels->ResetExposureLabelHighlights();
        for (QAction* action : pictureActions)
            if (action)
                action->setEnabled(false);
        if (toolBarPaint)
            toolBarPaint->hide();
        if (showHistogramAct)
            showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm"), QIcon()));
        m_pDisplayedExposure = nullptr;
        return;
    }
    // The single exposure stays only when asked and when one is shown. Its colour image leaves the
    // histogram; its weight view updates it.
    if (keepDisplayedExposure && m_pDisplayedExposure) {
        if (refreshPicture) {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(ExposurePicture(m_pDisplayedExposure, m_bDisplayedExposureColour));
            // The colour image leaves the histogram as it is.
            if (!m_bDisplayedExposureColour)
                UpdateDockHistogramOf(m_pDisplayedExposure);
        }
    } else {
        if (refreshPicture) {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(SeriesPicture());
            UpdateDockHistogramOf(m_pExposureSeries);
        }
        // Any other path returns to the series picture, so no exposure remains marked as shown.
        m_pDisplayedExposure = nullptr;
        if (m_pControllerPanels)
            m_pControllerPanels->ResetExposureLabelHighlights();
    }
    if (panel)
        panel->UpdateDisplay(m_pExposureSeries, panelFlag);
    for (QAction* action : pictureActions)
        if (action)
            action->setEnabled(true);
}

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, unsigned short const* buffer, int width, int height) const
{
    // Nothing to convert: the pixmap keeps what it holds.
    if (!buffer || width <= 0 || height <= 0)
        return;
    // A null or empty buffer leaves the pixmap as it was; callers pass a fresh QPixmap, so they
    // get a null one. The cast is needed because IExposure::CreatePixmap takes a non-const buffer.
    pixmap = IExposure::CreatePixmap(const_cast<unsigned short*>(buffer), unsigned(width), unsigned(height),
                                     unsigned(width), unsigned(height));
}

QPixmap HDRMainWindow::GetSourceImage()
{
    int w = 0, h = 0;
    // In the post-processing stage the source is the merged picture; otherwise it is the master
    // exposure, at the size the preview switch selects.
    unsigned short* buffer = postProcessingAct && postProcessingAct->isChecked() ? GetActualHDRBuffer(&w, &h)
                                                                                  : GetActualMasterBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage()
{
    int w = 0, h = 0;
    QPixmap pixmap;
    // Order: the post-processing result, then a single exposure shown, then the series picture.
    // Without a series or preview the pixmap stays null.
    if (postProcessingAct && postProcessingAct->isChecked()) {
        const unsigned short* buffer = GetActualPPBuffer(&w, &h);
        CreatePixmap(pixmap, buffer, w, h);
    } else if (m_pDisplayedExposure) {
        pixmap = m_bDisplayedExposureColour ? m_pDisplayedExposure->CreatePixmap(-1, -1)
                                            : m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1);
    } else if (m_pExposureSeries && m_pImagePreview) {
        // While weight painting runs: the series picture with the weight colours.
        IHDRControllerPanels* panels = m_pControllerPanels;
        // The weighted picture is used only when an exposure dock exists and the paint tool bar is
        // visible within the window.
        if (panels && panels->IsExposureDockVisible() >= 0 && toolBarPaint && toolBarPaint->isVisibleTo(this)) {
            pixmap = m_pExposureSeries->CreatePixmapWeighted(-1, -1, panels->WeightShare(),
                                                             panels->ExposureByWeightColor(0),
                                                             panels->ExposureByWeightColor(1),
                                                             panels->ExposureByWeightColor(2));
        } else {
            const unsigned short* buffer = GetActualHDRBuffer(&w, &h);
            CreatePixmap(pixmap, buffer, w, h);
        }
    }
    return pixmap;
}

// --- current buffers ------------------------------------------------------------------------------

unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    // Both sizes are zeroed before any early return, so callers always read defined values.
    if (!m_pExposureSeries || !m_pExposureSeries->m_pMaster)
        return nullptr;
    // Size and buffer follow the same switch. For example, with preview on the result is
    // m_iWidthPrev × m_iHeightPrev with the master's m_pBufferPrev.
    const bool preview = PreviewSwitch();
    *width = preview ? m_pExposureSeries->m_iWidthPrev : m_pExposureSeries->m_iWidth;
    *height = preview ? m_pExposureSeries->m_iHeightPrev : m_pExposureSeries->m_iHeight;
    return preview ? m_pExposureSeries->m_pMaster->m_pBufferPrev : m_pExposureSeries->m_pMaster->m_pBuffer;
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    if (!m_pExposureSeries)
        return nullptr;
    *width = m_pExposureSeries->GetActualWidth();
    *height = m_pExposureSeries->GetActualHeight();
    // The size and buffer the series currently has; which resolution that is, the series decides.
    return m_pExposureSeries->GetActualBuffer();
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height)
{
    unsigned short* hdr = GetActualHDRBuffer(width, height);
    // The HDR stage, or no merged buffer, returns what GetActualHDRBuffer gave, including 0×0 and
    // null.
    if (!hdr || IsHDRStage())
        return hdr;
    // The post-processing stage: the work buffer, with the size it has (after a
    // switch of the preview mode it may still hold the other size until the chain
    // runs again).
    unsigned short* buffer = CPostProcessing::GetBuffer();
    // The merged size written above is overwritten; a null work buffer gives 0×0.
    const QSize size = buffer ? CPostProcessing::GetBufferSize() : QSize(0, 0);
    *width = size.width();
    *height = size.height();
    return buffer;
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    // Null and 0×0 in the HDR stage, without a series, or without a current chain.
    if (!m_pExposureSeries || IsHDRStage() || !m_pCurrentPostProcessing)
        return nullptr;
    unsigned short* buffer = CPostProcessing::GetBuffer();
    if (!buffer)
        return nullptr;
    // The size is the work buffer's own, which can differ from the series' size until the chain
    // runs again.
    const QSize size = CPostProcessing::GetBufferSize();
    *width = size.width();
    *height = size.height();
    return buffer;
}
