// HDRMainWindow: what the preview shows in the HDR stage (the series image, one
// exposure's colour image or weight map), the histograms of the dock, the large
// preview and the tool-bar icon, the preview's overlay buttons, and the information
// docks: EXIF, histogram, help text and the start screen.

#include "app/hdrmainwindow.h"

#include "app/hdrcontrollerpanels.h"
#include "app/hdrtimelinedockwidget.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdralgorithmbrowser.h"
#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrcomparedockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrinfodockwidget.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>

namespace {

// The controller's calls for the docks of this window; every other member keeps the
// host's default (there is no such panel).
class CWindowDocks : public IHDRControllerPanels, public HDRPostProcessingPanelHost
{
public:
    // Constructing the object also installs it as the post-processing panel host, so the one
    // object answers both the controller's interface and the effect panel's.
    explicit CWindowDocks(HDRMainWindow* window) : m_pWindow(window) { HDRPostProcessingPanelHost::Install(this); }

    // --- what the effect panel asks of the window
    void UpdateCurrentPostProcessing() override { m_pWindow->updateCurrentPostProcessing(); }
    int RunMessageBox(QMessageBox& box) override { return HDRMainWindow::RunMessageBox(box); }
    // Uses the preferences window's check box while it exists; otherwise it reads
    // automatics/m_pAutoSafeBoxCheckBox from options.ini, which gives true when the file or key is
    // missing.
    bool AskBeforeRemoving() const override
    {
        if (g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox)
            return g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
        const QSettings settings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
        return settings.value(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true).toBool();
    }
    // Does nothing when the preview or its mode button is missing.
    void TogglePreviewMode() override
    {
        if (m_pWindow->ImagePreview() && m_pWindow->ImagePreview()->PreviewModeButton())
            m_pWindow->ImagePreview()->PreviewModeButton()->toggle();
    }
    void MarkProjectChanged() override { m_pWindow->PreviewChangeCounted(); }
    void ClearTimelineSelection() override
    {
        if (m_pWindow->Timeline())
            m_pWindow->Timeline()->SetAllUnselected();
    }
    // --- what the variant generators ask of the window
    HDRAlgorithmBrowser* AlgorithmBrowser() override { return m_pWindow->AlgorithmBrowser(); }
    unsigned short* ActualResultBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualResultBuffer(width, height);
    }
    void UpdateHDRForced() override { m_pWindow->UpdateHDRForced(false); }
    // Does nothing without a series; the series state is remembered before prepareExposureSeries
    // runs.
    void RePrepareSeries() override
    {
        if (CExposureSeries* series = m_pWindow->ExposureSeries()) {
            series->RememberState();
            m_pWindow->prepareExposureSeries();
        }
    }
    void StopPresetPreviews() override
    {
        if (IHDRControllerPanels* panels = m_pWindow->ControllerPanels())
            panels->StopTilePreviewTimer();
    }
    // Restarts only by rebuilding every preset preview, and only when a presets panel exists; the
    // tile timer is not started here.
    void RestartPresetPreviews() override
    {
        IHDRControllerPanels* panels = m_pWindow->ControllerPanels();
        if (panels && panels->HasPresetsPanel())
            panels->CreateAllPreviews(true);
    }
    // Adds one to the usage counter stored under m_iAnimModeUsed.
    void CountAnimModeUsed() override { HDRCountUsage(QStringLiteral("m_iAnimModeUsed"), 1); }
    void SetPreviewDisplayText(const QString& text) override
    {
        if (m_pWindow->ImagePreview())
            m_pWindow->ImagePreview()->SetDisplayText(text);
    }
    void RepaintPreview() override
    {
        if (m_pWindow->ImagePreview())
            m_pWindow->ImagePreview()->repaint();
    }
    // The arrangement of the working docks; false while the window lacks one of them.
    bool UpdateDockWidgets(int dock) override
    {
        // Checks the four working docks, EDockWidget values 1 to 4, before arranging anything. If,
        // for example, value 3 has no dock, it returns false and updateDockWidgets is never
        // called.
        for (int which = 1; which <= 4; ++which)
            if (!m_pWindow->WorkingDock(HDRMainWindow::EDockWidget(which)))
                return false;
        m_pWindow->updateDockWidgets(HDRMainWindow::EDockWidget(dock));
        return true;
    }
    // Returns -1 without an exposure dock, otherwise 1 for the exposure stage and 0 for the other
    // stages. SeriesPicture relies on the -1 case.
    int IsExposureDockVisible() override
    {
        const QDockWidget* dock = m_pWindow->WorkingDock(HDRMainWindow::eDOCK_EXPOSURE_SERIES);
        if (!dock)
            return -1;
        // While the window lacks another working dock, updateDockWidgets arranges
        // nothing and the exposure dock stays as built: the post-processing action
        // alone tells the stage then.
        for (int which = 1; which <= 4; ++which)
            if (!m_pWindow->WorkingDock(HDRMainWindow::EDockWidget(which)))
                return int(!(m_pWindow->postProcessingAct && m_pWindow->postProcessingAct->isChecked()));
        // The stage is what updateDockWidgets set on the dock (shown or hidden), not
        // whether it is on screen: a window not yet shown, minimised or with the dock
        // behind a tab is still in the stage its docks were switched to.
        return int(!dock->isHidden());
    }
    // These two use isVisible (actually on screen), unlike IsExposureDockVisible, which reads the
    // hidden flag set by the dock arrangement.
    bool IsHDROperatorDockVisible() override { return Visible(HDRMainWindow::eDOCK_HDR_OPERATOR); }
    bool IsPostProcessingDockVisible() override { return Visible(HDRMainWindow::eDOCK_POST_PROCESSING); }
    bool HasCompareDock() override { return m_pWindow->CompareDock() != nullptr; }
    // False without a compare dock, otherwise whatever the dock's Refresh returns.
    bool RefreshCompareDock() override { return m_pWindow->CompareDock() && m_pWindow->CompareDock()->Refresh(); }
    void SetCurrentPostProcessing(CPostProcessing* chain) override
    {
        // The effect-panel calls go through the global dock pointer and become no-ops while it is
        // null.
        if (g_pHDRPostProcessingDockWidget)
            g_pHDRPostProcessingDockWidget->SetCurrentPostProcessing(chain);
    }
    bool HasPostProcessingPanel() override { return g_pHDRPostProcessingDockWidget != nullptr; }
    void SetPostProcessingDynamicStyleSheets() override
    {
        if (g_pHDRPostProcessingDockWidget)
            g_pHDRPostProcessingDockWidget->SetDynamicStyleSheets();
    }
    void RepaintPostProcessingPanel() override
    {
        if (g_pHDRPostProcessingDockWidget)
            g_pHDRPostProcessingDockWidget->repaint();
    }
    void UpdateHistogramFromResult() override { m_pWindow->UpdateDockHistogramFromResult(); }
    void UpdateHistogramOf(CExposure* exposure) override { m_pWindow->UpdateDockHistogramOf(exposure); }
    void ShowExifOf(CExposure* exposure) override { m_pWindow->ShowExifOf(exposure); }
    void UpdateHDRContrastLabel() override
    {
        // No-op while the operator dock does not exist.
        if (g_pHDROperatorDockWidget)
            g_pHDROperatorDockWidget->UpdateHDRContrastLabel();
    }

    // --- the exposure panel and weight painting
    void ResetPresetToIndex(int index) override
    {
        if (HDRExposureDockWidget* panel = m_pWindow->ExposurePanel())
            panel->ResetPresetToIndex(index);
    }
    void ResetExposureLabelHighlights() override
    {
        if (HDRExposureDockWidget* panel = m_pWindow->ExposurePanel())
            panel->resetLabelHighlights();
    }
    // Only colours 0 to 2 are cast to EWeightColor. Any other value, or a missing exposure panel,
    // gives nullptr.
    CExposure* ExposureByWeightColor(int colour) override
    {
        HDRExposureDockWidget* panel = m_pWindow->ExposurePanel();
        return panel && colour >= 0 && colour <= 2
                   ? panel->GetExposureByWeightColor(EWeightColor::EWeightColor(colour))
                   : nullptr;
    }
    void ClearAllWeightColors() override
    {
        if (HDRExposureDockWidget* panel = m_pWindow->ExposurePanel())
            panel->ClearAllWeightColors();
    }
    void EndPaintMode() override { m_pWindow->endPaintMode(); }
    // Falls back to an even share of 0.5 when there is no preview to hold the weight slider.
    float WeightShare() override
    {
        return m_pWindow->ImagePreview() ? m_pWindow->ImagePreview()->GetWeightSliderValue() : 0.5f;
    }

private:
    // A missing dock counts as not visible.
    bool Visible(HDRMainWindow::EDockWidget which) const
    {
        const QDockWidget* dock = m_pWindow->WorkingDock(which);
        return dock && dock->isVisible();
    }
    // Set once in the constructor and dereferenced without a check in every call, so the window
    // must outlive this object.
    HDRMainWindow* m_pWindow;
};

// The compare dock's pictures and switches: the window's current buffers, its
// post-processing action and effect dock, and the preferences' display gamma.
class CCompareHost : public CCompareDockHost
{
public:
    explicit CCompareHost(HDRMainWindow* window) : m_pWindow(window) {}
    // Follows the post-processing action's checked state, not the dock's visibility; the next
    // method covers the dock.
    bool IsPostProcessingMode() override
    {
        return m_pWindow->postProcessingAct && m_pWindow->postProcessingAct->isChecked();
    }
    bool IsPostProcessingDockVisible() override
    {
        const QDockWidget* dock = m_pWindow->WorkingDock(HDRMainWindow::eDOCK_POST_PROCESSING);
        return dock && dock->isVisible();
    }
    unsigned short* GetActualMasterBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualMasterBuffer(width, height);
    }
    unsigned short* GetActualHDRBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualHDRBuffer(width, height);
    }
    unsigned short* GetActualPPBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualPPBuffer(width, height);
    }
    // The dialog's box while it exists, else what options.ini holds (off by default).
    bool DisplayGammaView() override
    {
        // The fallback reads the key gamma/view.
        if (g_pOptionsWindow && g_pOptionsWindow->m_pGammaViewCheckBox)
            return g_pOptionsWindow->m_pGammaViewCheckBox->isChecked();
        const QSettings settings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
        return settings.value(QStringLiteral("gamma/view"), false).toBool();
    }

private:
    HDRMainWindow* m_pWindow;
};

} // namespace

// --- the docks --------------------------------------------------------------------------------------

void HDRMainWindow::CreateInformationDocks()
{
    // The docks object is created first and made the controller panels, so later steps can already
    // reach the host through m_pControllerPanels.
    m_pWindowDocks = new CWindowDocks(this);
    m_pControllerPanels = m_pWindowDocks;
    // Each dock is built inside a timed step, named and left hidden. Qt's main-window state saving
    // identifies dock widgets by object name.
    TimedStep(" ms - createExifDock", [this] {
        m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this);
        m_pExifDock->setObjectName(QStringLiteral("m_pExifDock"));
        m_pExifDock->hide();
        connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    });
    TimedStep(" ms - createHistogramDock", [this] {
        m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
        m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
        m_pHistogramDock->hide();
        connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
        connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
        connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    });
    // Both histogram actions share one slot, which tells them apart with sender().
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
}

void HDRMainWindow::CreateCompareDock()
{
    // The host is handed to the compare dock class through the static SetHost before the widget
    // itself is created.
    TimedStep(" ms - createCompareDock", [this] {
        m_pCompareHost = new CCompareHost(this);
        CCompareDockWidget::SetHost(m_pCompareHost);
        m_pCompareDock = new CCompareDockWidget(this);
        m_pCompareDock->setObjectName(QStringLiteral("compare_window"));
        m_pCompareDock->hide();
        connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    });
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
}

// The action's checked state decides the dock's visibility. Closing the dock unchecks the action,
// so the two stay in step.
void HDRMainWindow::OnCompareWindowAct()
{
    if (m_pCompareDock)
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
}

void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }

void HDRMainWindow::CreateTimelineDock()
{
    // The timeline dock gets the window as its host and is also registered through SetTimeline,
    // which other code reaches through Timeline().
    TimedStep(" ms - createTimelineDock", [this] {
        m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this, Qt::WindowFlags());
        m_pTimelineDock->setObjectName(QStringLiteral("timeline_window"));
        m_pTimelineDock->hide();
        connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
        m_pTimelineDock->SetHost(this);
        SetTimeline(m_pTimelineDock);
    });
    // Same action-and-dock pairing as the compare dock.
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
}

void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

void HDRMainWindow::CreateStartScreenDocks()
{
    // The working information dock is also published through the global g_pInfoDockWidget.
    TimedStep(" ms - createInfoDock", [this] {
        m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this);
        m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
        m_pInfoDockWidget->hide();
        connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
        g_pInfoDockWidget = m_pInfoDockWidget;
    });
    TimedStep(" ms - createInfoDockStart", [this] {
        // The start screen has no title. An empty QWidget replaces the dock's title bar, and it is
        // the one dock shown at once.
        m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
        m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
        m_pInfoDockWidgetStart->SetIsTitleScreen(true);
        m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
        m_pInfoDockWidgetStart->EnableFixedSize(false);
        m_pInfoDockWidgetStart->UpdateText(StartText());
        m_pInfoDockWidgetStart->show();
    });
}

QString HDRMainWindow::StartText() const
{
    // The page around the translated greeting, with a link to the home page.
    QString homepage = tr("Homepage URL");
    // The translated homepage may carry the placeholder in any case; it is replaced and then
    // HTML-escaped before it goes into the link.
    homepage.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageCode, Qt::CaseInsensitive);
    QString text = QStringLiteral("<html><body><center><h2>HDR Lumentis</h2><p>") + tr("HDR Lumentis Start") +
                   QStringLiteral("</p><p><a href=\"") + homepage.toHtmlEscaped() + QStringLiteral("\">") +
                   tr("Zur Homepage") + QStringLiteral("</a></p></center></body></html>");
    // These replacements run over the whole page, including the translated greeting. For example,
    // <img src="images\startup.png"> in the greeting becomes <img src="../images/startuppro.png">,
    // and any placeholder left in it gets the homepage code.
    text.replace(QStringLiteral("startup.png"), QStringLiteral("startuppro.png"));
    text.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"));
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageCode);
    return text;
}

// Switches from the start screen to the series docks. Each dock is shown only when its action
// exists and is checked, and the EXIF dock is filled from the master exposure.
void HDRMainWindow::ShowInformationDocksForSeries()
{
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(true);
        m_pInfoDockWidget->setVisible(showInfoAct && showInfoAct->isChecked());
    }
    if (showInfoAct)
        showInfoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->hide();
    if (m_pExposureSeries)
        ShowExifOf(m_pExposureSeries->m_pMaster);
    if (m_pExifDock)
        m_pExifDock->setVisible(showExifAct && showExifAct->isChecked());
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(showHistogramAct && showHistogramAct->isChecked());
}

// The reverse of ShowInformationDocksForSeries. The info action is disabled, the series docks are
// hidden, and the start page text is rebuilt before it is shown.
void HDRMainWindow::ShowStartScreen()
{
    if (showInfoAct)
        showInfoAct->setEnabled(false);
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(false);
        m_pInfoDockWidget->hide();
    }
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_pExifDock), static_cast<QDockWidget*>(m_pHistogramDock)})
        if (dock)
            dock->hide();
    if (m_pInfoDockWidgetStart) {
        m_pInfoDockWidgetStart->UpdateText(StartText());
        m_pInfoDockWidgetStart->show();
    }
}

// While the start screen has disabled the action, the dock stays hidden even if the action is
// checked.
void HDRMainWindow::showInfoClicked()
{
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

// Usage is counted only when the dock is turned on.
void HDRMainWindow::showExifClicked()
{
    if (showExifAct->isChecked())
        HDRCountUsage(QStringLiteral("m_iExifViewed"), 1);
    if (m_pExifDock)
        m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

// Calls from anything other than the two histogram actions (including a direct call, where
// sender() is null) are ignored. setChecked on the twin action does not emit triggered, so this
// slot does not run again.
void HDRMainWindow::showHistogramClicked()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action != showHistogramAct && action != showHistogramMenuAct)
        return;
    QAction* other = action == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
    other->setChecked(action->isChecked());
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(action->isChecked());
}

// Both actions are unchecked because either one may have opened the dock.
void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::ShowExifOf(CExposure* exposure)
{
    if (m_pExifDock)
        m_pExifDock->UpdateExif(exposure);
}

// --- histograms -------------------------------------------------------------------------------------

void HDRMainWindow::updateHistogramDisplay(IExposure* image, bool result, int width, int height, bool dock)
{
    // Without a histogram dock, the default switches are used.
    const SHistogramSwitches s = m_pHistogramDock ? m_pHistogramDock->Switches() : SHistogramSwitches();
    QPixmap histogram, icon;
    // A given image takes priority over the chain result. The full histogram is drawn at the
    // requested size and a 32 by 28 copy is drawn for the tool-bar icon. With neither an image nor
    // a result to use, nothing changes.
    if (image) {
        histogram = image->CreateHistogram(width, height, s.bLuminance, s.bRed, s.bGreen, s.bBlue, s.bCumulative);
        icon = image->CreateHistogram(32, 28, s.bLuminance, s.bRed, s.bGreen, s.bBlue, s.bCumulative);
    } else if (result && m_pCurrentPostProcessing) {
        CPostProcessing* chain = m_pCurrentPostProcessing;
        histogram = chain->CreateHistogram(width, height, s.bLuminance, s.bRed, s.bGreen, s.bBlue, s.bCumulative);
        icon = chain->CreateHistogram(32, 28, s.bLuminance, s.bRed, s.bGreen, s.bBlue, s.bCumulative);
    } else {
        return;
    }
    // The large histogram goes to the dock or to the preview depending on dock; the icon is
    // updated in both cases.
    if (!histogram.isNull()) {
        if (dock) {
            if (m_pHistogramDock)
                m_pHistogramDock->SetPixmap(histogram);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetPixmap(histogram);
        }
    }
    if (!icon.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(icon));
}

// A null image falls back to the whole series. The histogram is drawn at the dock's picture size.
void HDRMainWindow::UpdateDockHistogramOf(IExposure* image)
{
    if (!image)
        image = m_pExposureSeries;
    if (!image || !m_pHistogramDock)
        return;
    const QSize size = m_pHistogramDock->PictureSize();
    updateHistogramDisplay(image, false, size.width(), size.height(), true);
}

void HDRMainWindow::UpdateDockHistogramFromResult()
{
    if (!m_pHistogramDock)
        return;
    const QSize size = m_pHistogramDock->PictureSize();
    updateHistogramDisplay(nullptr, true, size.width(), size.height(), true);
}

// In the HDR stage it draws the displayed exposure or the series, passing -1 for both sizes. In
// the post-processing stage it draws the chain result at the series' actual size, and does nothing
// without a chain.
void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (IsHDRStage()) {
        updateHistogramDisplay(m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                                    : static_cast<IExposure*>(m_pExposureSeries),
                               false, -1, -1, false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        updateHistogramDisplay(nullptr, true, m_pExposureSeries->GetActualWidth(),
                               m_pExposureSeries->GetActualHeight(), false);
    }
    // Puts the preview into histogram mode, which updateHistogram checks.
    if (m_pImagePreview)
        m_pImagePreview->SetIsHistogram(true);
}

// Refreshes the dock for the current stage and, while the preview shows a histogram, redraws that
// as well.
void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (IsHDRStage()) {
        UpdateDockHistogramOf(m_pDisplayedExposure);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        UpdateDockHistogramFromResult();
    }
    if (m_pImagePreview && m_pImagePreview->IsHistogram())
        showHistogram();
}

// --- series image and exposures ---------------------------------------------------------------------

QPixmap HDRMainWindow::SeriesPicture()
{
    // The weighted picture is used only when an exposure dock exists and the paint tool bar would
    // be visible. It mixes by the slider share with the exposures of the three weight colours.
    // m_pExposureSeries must be non-null.
    IHDRControllerPanels* panels = m_pControllerPanels;
    if (panels && panels->IsExposureDockVisible() >= 0 && toolBarPaint && toolBarPaint->isVisibleTo(this)) {
        return m_pExposureSeries->CreatePixmapWeighted(-1, -1, panels->WeightShare(),
                                                       panels->ExposureByWeightColor(0),
                                                       panels->ExposureByWeightColor(1),
                                                       panels->ExposureByWeightColor(2));
    }
    return m_pExposureSeries->CreatePixmap(-1, -1);
}

// The exposure must be non-null. colour picks the colour image, otherwise its weight map.
QPixmap HDRMainWindow::ExposurePicture(CExposure* exposure, bool colour)
{
    return colour ? exposure->CreatePixmap(-1, -1) : exposure->CreatePixmapFromWeightmap(-1, -1);
}

// Clearing the displayed exposure makes the next click on any exposure entry show that exposure.
// The label highlights are reset even without a series.
void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (m_pImagePreview)
            m_pImagePreview->SetPixmap(SeriesPicture());
        ShowExifOf(m_pExposureSeries->m_pMaster);
        UpdateDockHistogramOf(m_pExposureSeries);
        m_pDisplayedExposure = nullptr;
    }
    if (m_pControllerPanels)
        m_pControllerPanels->ResetExposureLabelHighlights();
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure) { DisplayExposure(pExposure, false); }

void HDRMainWindow::displayExposureColour(CExposure* pExposure) { DisplayExposure(pExposure, true); }

// Example: clicking exposure A's colour entry shows A. Clicking it again returns to the series.
// Clicking A's weight entry instead shows A's weight map, because the colour flag differs. The
// exposure dock is requested in every case, even for a null exposure.
void HDRMainWindow::DisplayExposure(CExposure* exposure, bool colour)
{
    if (exposure) {
        // The second click on the entry that is shown goes back to the series image.
        if (exposure == m_pDisplayedExposure && m_bDisplayedExposureColour == colour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(ExposurePicture(exposure, colour));
            UpdateDockHistogramOf(exposure);
            m_pDisplayedExposure = exposure;
            m_bDisplayedExposureColour = colour;
            ShowExifOf(exposure);
        }
    }
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
}

// --- overlay buttons of the preview -----------------------------------------------------------------

void HDRMainWindow::showHeatmapClicked()
{
    // The operator panel has no depth-map group in this version: only the picture follows.
    if (!m_pExposureSeries)
        return;
    // The state is cleared, so the plain merge runs again with the new overlay.
    m_pExposureSeries->HasStateChanged(true);
    // The merge runs before the display update, so the display reads the new result. The HDR
    // picture is also shown when full-screen mode is checked outside the HDR stage.
    MergeSeries(false);
    updateExposureDisplay(IsHDRStage() || (showFullscreenAct && showFullscreenAct->isChecked()), true, true);
}

// Redisplays without merging again. Outside the HDR stage the chain is recomputed even with
// real-time mode off, because the picture under it changed.
void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    const bool hdrStage = IsHDRStage();
    updateExposureDisplay(hdrStage, true, false);
    if (!hdrStage)
        RecomputeChainAfterPictureChange();
}
