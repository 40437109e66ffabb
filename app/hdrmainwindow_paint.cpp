// HDRMainWindow: the exposure series panel and weight-map painting. The panel is
// built here and its requests reach the window's slots; paint mode (the paint tool
// bar, the weight colours of the panel and the preview's paint mode) is entered and
// left here, and every stroke of the preview is painted into the manual weight maps
// of the coloured exposures, after which the series is merged again.

#include "app/hdrmainwindow.h"

#include "app/weightstroke.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "gui/hdrcursor.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <iostream>

// What the exposure panel asks of the window.
class CExposurePanelHost : public HDRExposurePanelHost
{
public:
    // Forwards the panel's two requests to the window. It does not own the window. It is created
    // in CreateExposureSeriesDock and deleted in ReleaseExposurePanelHost.
    explicit CExposurePanelHost(HDRMainWindow* window) : m_pWindow(window) {}
    void ClearAllSelectedExposureDockStates() override { m_pWindow->ClearAllSelectedExposureDockStates(); }
    void UpdateHDRForced(bool bUpdateDisplay) override { m_pWindow->UpdateHDRForced(bUpdateDisplay); }

private:
    // This pointer is never null: it is set only by the constructor.
    HDRMainWindow* m_pWindow;
};

namespace
{

// An automatic behaviour of the preferences: the dialog's box while it exists, else
// what options.ini holds.
bool PaintAutomatic(QCheckBox* HDROptionsWindow::*box, const char* key, bool fallback)
{
    // The member pointer picks the checkbox. The box's state is used only while both the options
    // window and that box exist; otherwise the key is read from options.ini, and the fallback
    // applies when the key is absent.
    if (g_pOptionsWindow && g_pOptionsWindow->*box)
        return (g_pOptionsWindow->*box)->isChecked();
    const QSettings settings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
    return settings.value(QLatin1String(key), fallback).toBool();
}

// These helpers tolerate null actions: Checked reports false, and the setters do nothing.
bool Checked(const QAction* action) { return action && action->isChecked(); }

void SetChecked(QAction* action, bool checked)
{
    if (action)
        action->setChecked(checked);
}

void SetEnabled(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

} // namespace

// --- the panel --------------------------------------------------------------------------------------

void HDRMainWindow::CreateExposureSeriesDock()
{
    TimedStep(" ms - createExposureSeriesDock", [this] {
        // The host is installed on the panel class before the panel is constructed. The panel
        // starts hidden and is registered as the exposure-series working dock.
        m_pExposurePanelHost = new CExposurePanelHost(this);
        HDRExposureDockWidget::SetHost(m_pExposurePanelHost);
        auto* panel = new HDRExposureDockWidget(tr("Belichtungsreihe"), this);
        panel->hide();
        SetWorkingDock(eDOCK_EXPOSURE_SERIES, panel);
        connect(panel, &HDRExposureDockWidget::activateExposure, this, &HDRMainWindow::activateExposure);
        connect(panel, &HDRExposureDockWidget::syntheticExposure, this, &HDRMainWindow::syntheticExposure);
        connect(panel, &HDRExposureDockWidget::deleteExposure, this, &HDRMainWindow::deleteExposure);
        connect(panel, &HDRExposureDockWidget::displayExposureColour, this, &HDRMainWindow::displayExposureColour);
        connect(panel, &HDRExposureDockWidget::displayExposureWeightmap, this,
                &HDRMainWindow::displayExposureWeightmap);
        connect(panel, &HDRExposureDockWidget::globalWeightChanged, this, &HDRMainWindow::globalWeightChanged);
        connect(panel, &HDRExposureDockWidget::synExposureValueChanged, this,
                &HDRMainWindow::synExposureValueChanged);
        // Choosing a weight colour in the panel also switches paint mode on, through the true
        // argument.
        connect(panel, &HDRExposureDockWidget::weightColorSelected, this, [this] { weightColorSelected(true); });
    });

    // The paint tool bar's commands.
    for (QAction* tool : {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}) {
        // Picks each tool's slot. Any action that is not brush, soften or flat gets paintErase.
        void (HDRMainWindow::*slot)() = tool == paintBrushAct    ? &HDRMainWindow::paintBrush
                                        : tool == paintSoftenAct ? &HDRMainWindow::paintSoften
                                        : tool == paintFlatAct   ? &HDRMainWindow::paintFlat
                                                                 : &HDRMainWindow::paintErase;
        connect(tool, &QAction::triggered, this, slot);
    }
    connect(paintStampAct, &QAction::triggered, this, &HDRMainWindow::paintStamp);
    for (QAction* colour : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct})
        connect(colour, &QAction::triggered, this, &HDRMainWindow::paintColorSelect);
    // Both size buttons share one slot, which tells them apart by sender().
    connect(paintSizeMinusAct, &QAction::triggered, this, &HDRMainWindow::paintSizePlusMinus);
    connect(paintSizePlusAct, &QAction::triggered, this, &HDRMainWindow::paintSizePlusMinus);
    connect(paintFullEraseAct, &QAction::triggered, this, &HDRMainWindow::paintEraseFull);
    connect(paintFullDeGhostAct, &QAction::triggered, this, &HDRMainWindow::paintDeGhostFull);
    connect(paintPanoramaAct, &QAction::triggered, this, &HDRMainWindow::paintPanoramaClicked);
    connect(editWeightMapsAct, &QAction::triggered, this, [this] { editWeightMaps(true); });
    // Visibility changes of the tool bar also go through editWeightMaps, which identifies them by
    // sender.
    connect(toolBarPaint, &QToolBar::visibilityChanged, this, [this] { editWeightMaps(true); });
    // The tools stay disabled until weightColorSelected finds an exposure that holds a weight
    // colour.
    for (QAction* tool : {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct, paintStampAct})
        tool->setEnabled(false);
}

void HDRMainWindow::ReleaseExposurePanelHost()
{
    // The panel's host is cleared only while it is still this window's host; the host object is
    // deleted either way.
    if (HDRExposureDockWidget::Host() == m_pExposurePanelHost)
        HDRExposureDockWidget::SetHost(nullptr);
    delete m_pExposurePanelHost;
    m_pExposurePanelHost = nullptr;
}

HDRExposureDockWidget* HDRMainWindow::ExposurePanel() const
{
    // Null when no working dock is registered for the series or when it is of another type.
    return qobject_cast<HDRExposureDockWidget*>(WorkingDock(eDOCK_EXPOSURE_SERIES));
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (HDRExposureDockWidget* panel = ExposurePanel())
        panel->ClearAllSelectedStates(m_pExposureSeries);
}

void HDRMainWindow::ClearWeightColorsOfPanel()
{
    if (HDRExposureDockWidget* panel = ExposurePanel())
        panel->ClearAllWeightColors();
    // With every colour cleared, weightColorSelected disables the colour and tool actions and
    // stops painting.
    weightColorSelected(false);
}

// --- paint mode -------------------------------------------------------------------------------------

void HDRMainWindow::startWeightmapPainting(bool start)
{
    if (!m_pImagePreview)
        return;
    const bool brush = Checked(paintBrushAct), soften = Checked(paintSoftenAct), flat = Checked(paintFlatAct),
               erase = Checked(paintEraseAct);
    // Painting stops when start is false or no tool is checked. The stamp alone cannot start it.
    if (!start || !(brush || soften || flat || erase)) {
        m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    const bool stamp = Checked(paintStampAct);
    // Erase always gets the de-ghost cursor; its stamp option is kept disabled by SelectPaintTool.
    const QCursor cursor = brush    ? (stamp ? HDRCursor::PaintStamp : HDRCursor::Paint)
                           : soften ? (stamp ? HDRCursor::SmoothStamp : HDRCursor::Smooth)
                           : flat   ? (stamp ? HDRCursor::ClearStamp : HDRCursor::Clear)
                                    : HDRCursor::DeGhost;
    // Slider values from 0 to 1 map to a size from 0.04 to 4.0 and an opacity from 0.1 to 2.0. For
    // example, 0.5 gives a size of 4 × (0.495 + 0.01) = 2.02 and an opacity of 1.05.
    const float size = 4.0f * (0.99f * m_pImagePreview->GetBrushSliderValue() + 0.01f);
    const float opacity = 1.9f * m_pImagePreview->GetBrushOpacitySliderValue() + 0.1f;
    // Each checked colour gives its channel 255. paintColorSelect keeps one colour checked, so
    // green, for example, gives (0, 255, 0).
    m_pImagePreview->EnablePaintMode(true, cursor, size, opacity, Checked(paintColorRedAct) ? 255u : 0u,
                                     Checked(paintColorGreenAct) ? 255u : 0u, Checked(paintColorBlueAct) ? 255u : 0u);
}

namespace
{

// The tool slots: the tool now checked unchecks the other tools and offers the stamp
// option (the de-ghost brush has none); unchecked, the stamp option goes with it.
void SelectPaintTool(QAction* tool, QAction* const others[3], QAction* stamp, bool stampOffered)
{
    // The three others are unchecked, but they are not disabled.
    if (tool->isChecked()) {
        for (int i = 0; i < 3; ++i)
            SetChecked(others[i], false);
        if (stampOffered) {
            SetEnabled(stamp, true);
        } else {
            SetChecked(stamp, false);
            SetEnabled(stamp, false);
        }
    } else {
        SetChecked(stamp, false);
        SetEnabled(stamp, false);
    }
}

} // namespace

void HDRMainWindow::paintBrush()
{
    QAction* const others[3] = {paintSoftenAct, paintFlatAct, paintEraseAct};
    SelectPaintTool(paintBrushAct, others, paintStampAct, true);
    startWeightmapPainting(paintBrushAct->isChecked());
}

void HDRMainWindow::paintSoften()
{
    QAction* const others[3] = {paintBrushAct, paintFlatAct, paintEraseAct};
    SelectPaintTool(paintSoftenAct, others, paintStampAct, true);
    startWeightmapPainting(paintSoftenAct->isChecked());
}

void HDRMainWindow::paintFlat()
{
    QAction* const others[3] = {paintBrushAct, paintSoftenAct, paintEraseAct};
    SelectPaintTool(paintFlatAct, others, paintStampAct, true);
    startWeightmapPainting(paintFlatAct->isChecked());
}

void HDRMainWindow::paintErase()
{
    QAction* const others[3] = {paintBrushAct, paintSoftenAct, paintFlatAct};
    SelectPaintTool(paintEraseAct, others, paintStampAct, false);
    startWeightmapPainting(paintEraseAct->isChecked());
}

// Toggling the stamp restarts painting with the current tool, picking up the new cursor and stamp
// state.
void HDRMainWindow::paintStamp() { startWeightmapPainting(true); }

void HDRMainWindow::paintColorSelect()
{
    // Called without an action as sender, the slot only restarts painting.
    auto* colour = qobject_cast<QAction*>(sender());
    if (colour) {
        // Exclusive, and a click on the checked colour keeps it.
        if (colour->isChecked()) {
            for (QAction* other : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct})
                if (other != colour)
                    SetChecked(other, false);
        } else {
            // Clicking the checked colour unchecks it, and this checks it again.
            colour->setChecked(true);
        }
    }
    startWeightmapPainting(true);
}

void HDRMainWindow::paintSizePlusMinus()
{
    if (m_pImagePreview && m_pImagePreview->BrushSlider()) {
        // There are 33 steps over the whole range, clamped at both ends. For example, a value of
        // 0.02 minus one step becomes 0.
        const float step = 1.0f / 33.0f;
        const float v = m_pImagePreview->GetBrushSliderValue();
        if (sender() == paintSizeMinusAct)
            m_pImagePreview->BrushSlider()->SetValueF(std::max(0.0f, v - step));
        else if (sender() == paintSizePlusAct)
            m_pImagePreview->BrushSlider()->SetValueF(std::min(1.0f, v + step));
    }
    startWeightmapPainting(true);
}

void HDRMainWindow::brushSliderUpdated() { startWeightmapPainting(true); }
void HDRMainWindow::brushOpacitySliderUpdated() { startWeightmapPainting(true); }
void HDRMainWindow::weightSliderUpdated() { showResultImage(); }

// The argument is ignored. What happens depends on sender(): the tool bar, editWeightMapsAct, or a
// direct call.
void HDRMainWindow::editWeightMaps(bool bToolBarPaintVisible)
{
    (void)bToolBarPaintVisible;
    HDRExposureDockWidget* panel = ExposurePanel();
    MP_UI_SetDisplayGammaHDRMode(1);
    QObject* from = sender();
    if (from == toolBarPaint) {
        // A hide of the tool bar reported by its own signal is ignored; only showing it goes on.
        if (toolBarPaint->isHidden())
            return;
    } else if (toolBarPaint->isHidden()) {
        // Entering paint mode.
        if (PaintAutomatic(&HDROptionsWindow::m_pAutoUndoHDRpaintCheckBox, "automatics/m_pAutoUndoHDRpaintCheckBox",
                           false) &&
            setUndoAct && setUndoAct->isEnabled())
            setUndoAct->trigger();
        // Only when entering paint mode: the panorama action is synced from the stored mode, and
        // the opening is counted.
        SetPaintPanoramaActionByMode();
        HDRCountUsage(QStringLiteral("m_iHDRPainterOpened"), 1);
    }
    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    updateExposureDisplay(false, true, false);
    // Only the edit action's unchecked state switches painting off; the tool bar and direct calls
    // always count as on.
    const bool paintOn = from == editWeightMapsAct ? editWeightMapsAct->isChecked() : true;
    if (paintOn) {
        if (panel && !panel->isVisible())
            editExposureLatitude();
        // Colours are picked automatically only when the edit command itself was triggered.
        if (panel && from == editWeightMapsAct)
            panel->AutoSelectWeightColors();
        weightColorSelected(false);
    } else {
        startWeightmapPainting(false);
    }
    {
        // Signals are blocked so that setVisible does not emit visibilityChanged and re-enter this
        // function. The earlier blocked state is restored afterwards.
        const bool blocked = toolBarPaint->blockSignals(true);
        toolBarPaint->setVisible(editWeightMapsAct->isChecked());
        toolBarPaint->blockSignals(blocked);
    }
    // Leaving paint mode removes every weight colour.
    if (toolBarPaint->isHidden() && panel)
        panel->ClearAllWeightColors();
    // The second display update runs only in the HDR stage.
    if (!Checked(postProcessingAct))
        updateExposureDisplay(true, true, false);
    if (panel) {
        panel->raise();
        panel->show();
    }
    UpdateCompareWindow();
}

void HDRMainWindow::weightColorSelected(bool bStartPaintMode)
{
    HDRExposureDockWidget* panel = ExposurePanel();
    QAction* const colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    bool any = false;
    for (int c = 0; c < 3; ++c) {
        // The index c maps 0, 1 and 2 to red, green and blue, the same mapping weightDrawEnded
        // uses. A colour action is enabled only while some exposure holds that colour.
        const bool held = panel && panel->GetExposureByWeightColor(EWeightColor::EWeightColor(c));
        colours[c]->setEnabled(held);
        any = any || held;
    }
    const bool noneChecked = std::none_of(colours, colours + 3, [](QAction* a) { return a->isChecked(); });
    const bool checkedLost = std::any_of(colours, colours + 3, [](QAction* a) { return a->isChecked() && !a->isEnabled(); });
    // When no colour is checked, or the checked one has just been disabled, the first enabled
    // colour is triggered. For example, if red is checked but no exposure holds red and green is
    // held, green is triggered. If none is enabled, nothing is triggered.
    if (noneChecked || checkedLost) {
        for (QAction* colour : colours)
            if (colour->isEnabled()) {
                // Checks it and runs paintColorSelect, which unchecks the other two.
                colour->activate(QAction::Trigger);
                break;
            }
    }
    QAction* const tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
    if (any) {
        // The checked tool's slot runs again to reapply exclusivity and the stamp state and to
        // restart painting with the current colour. Brush is tried first, then soften, erase and
        // flat.
        if (Checked(paintBrushAct))
            paintBrush();
        else if (Checked(paintSoftenAct))
            paintSoften();
        else if (Checked(paintEraseAct))
            paintErase();
        else if (Checked(paintFlatAct))
            paintFlat();
        else {
            // When no tool is checked, all four tools are offered, and the stamp waits until a
            // tool is chosen.
            for (QAction* tool : tools)
                tool->setEnabled(true);
            paintStampAct->setEnabled(false);
        }
        // Only the panel's colour signal passes true, and it turns paint mode on when it is off.
        if (bStartPaintMode && !editWeightMapsAct->isChecked()) {
            editWeightMapsAct->setChecked(true);
            editWeightMaps(true);
        }
    } else {
        // When no exposure holds a colour, every tool and the stamp are unchecked and disabled,
        // and painting stops.
        for (QAction* tool : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct}) {
            tool->setChecked(false);
            tool->setEnabled(false);
        }
        startWeightmapPainting(false);
    }
    showResultImage();
}

void HDRMainWindow::endPaintMode()
{
    // trigger() toggles the checkable action off and sends the signal, so editWeightMaps leaves
    // paint mode as if the user had clicked it.
    if (Checked(editWeightMapsAct))
        editWeightMapsAct->trigger();
}

// --- strokes -----------------------------------------------------------------------------------------

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint, 256> PointList, f32 fBrushSize, f32 fBrushOpacity)
{
    SWeightStrokeScale scale;
    scale.previewScale = MP_UI_GetPreviewScalingFactor();
    if (m_pImagePreview && m_pImagePreview->ZoomSlider())
        scale.zoom = (m_pImagePreview->ZoomSlider()->GetValueF() * 995.0f + 5.0f) / 100.0f /
                     float(std::max(1, MP_UI_GetImageSizeMode()));
    scale.previewSwitch = COptions::getInstance()->m_bPreviewMode;
    std::cout << "Size: " << fBrushSize << " - Opacity: " << fBrushOpacity << std::endl;

    HDRExposureDockWidget* panel = ExposurePanel();
    // When several colours are checked, blue wins over green and green over red. -1 means no
    // colour, and the stroke is dropped below.
    const int colour = Checked(paintColorBlueAct) ? 2 : Checked(paintColorGreenAct) ? 1 : Checked(paintColorRedAct) ? 0 : -1;
    CExposure* target = panel && colour >= 0 ? panel->GetExposureByWeightColor(EWeightColor::EWeightColor(colour))
                                             : nullptr;
    // Without a coloured exposure or a series, nothing is painted or merged.
    if (!target || !m_pExposureSeries)
        return;

    SWeightStroke stroke;
    stroke.tool = Checked(paintBrushAct)    ? EWeightTool::eBRUSH
                  : Checked(paintSoftenAct) ? EWeightTool::eSOFTEN
                  : Checked(paintFlatAct)   ? EWeightTool::eFLAT
                  : Checked(paintEraseAct)  ? EWeightTool::eDEGHOST
                                            : EWeightTool::eNONE;
    stroke.target = target;
    stroke.stamp = Checked(paintStampAct);
    stroke.brushSize = fBrushSize;
    stroke.opacity = fBrushOpacity;
    stroke.previewScale = scale.previewScale;
    // WeightStrokeStamps writes the number of points it left out into skipped, which is printed
    // below.
    int skipped = 0;
    const QVector<SWeightStamp> stamps =
        WeightStrokeStamps(PointList, scale, stroke.tool != EWeightTool::eBRUSH, &skipped);
    double zoomMs = 0.0;
    const double ms = PaintWeightStroke(*m_pExposureSeries, stroke, stamps, &zoomMs);

    // The table is indexed by int(stroke.tool). Slot 0 is empty, so it is used only when the tool
    // is not eNONE.
    static const char* const lines[] = {nullptr, "%6.4f ms Paint %d Brushes to MWeight, %d skipped\n",
                                        "%6.4f ms Smooth %d Brushes to MWeight, %d skipped\n",
                                        "%6.4f ms Flat %d Brushes to MWeight, %d skipped\n",
                                        "%6.4f ms Erase %d Brushes to MWeight, %d skipped\n"};
    if (stroke.tool != EWeightTool::eNONE) {
        printf(lines[int(stroke.tool)], ms, int(PointList.size()), skipped);
        if (stroke.tool != EWeightTool::eDEGHOST)
            printf("%6.4f ms per Brush\n", stamps.isEmpty() ? 0.0 : ms / double(stamps.size()));
        if (stroke.tool == EWeightTool::eBRUSH || stroke.tool == EWeightTool::eSOFTEN)
            printf("%6.4f ms Zoom MWeight\n", zoomMs);
        fflush(stdout);
    }
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        // The series is marked as changed and merged again with its own merge settings, under a
        // progress thread that uses the configured delay.
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, MergeSettingsFor(*m_pExposureSeries));
    }
    updateExposureDisplay(true, true, true);
}

// --- whole-image commands ---------------------------------------------------------------------------

namespace
{

// The safety question before the painted weights go; true to go on.
bool AskBeforeClearingWeights(HDRMainWindow* window, const char* title, const char* text)
{
    // When the safety box is off, there is no question and the weights are cleared. When neither
    // the dialog nor options.ini says otherwise, the default is to ask.
    if (!PaintAutomatic(&HDROptionsWindow::m_pAutoSafeBoxCheckBox, "automatics/m_pAutoSafeBoxCheckBox", true))
        return true;
    HDRMessageBox box(window, QMessageBox::Question, QCoreApplication::translate("HDRMainWindow", title),
                      QCoreApplication::translate("HDRMainWindow", text),
                      QCoreApplication::translate("HDRMainWindow", "Ja"),
                      QCoreApplication::translate("HDRMainWindow", "Nein"));
    HDRMainWindow::RunMessageBox(box);
    // Only the "Ja" button counts as going on; "Nein" or closing the box keeps the weights.
    return box.YesClicked();
}

} // namespace

void HDRMainWindow::paintEraseFull()
{
    // Works like a push button: it acts only when checked and is unchecked again afterwards,
    // whether or not the user confirmed.
    if (!Checked(paintFullEraseAct))
        return;
    if (AskBeforeClearingWeights(this, QT_TR_NOOP("Weightmaps löschen"),
                                 QT_TR_NOOP("Sollen die aktuellen Gewichte wirklich gelöscht werden?")))
        DeGhostErase(true);
    paintFullEraseAct->setChecked(false);
}

void HDRMainWindow::paintDeGhostFull()
{
    if (!Checked(paintFullDeGhostAct))
        return;
    if (AskBeforeClearingWeights(this, QT_TR_NOOP("automatische Geisterbildkorrektur"),
                                 QT_TR_NOOP("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine "
                                            "automatische Geisterbildkorrektur ersetzt werden?")))
        DeGhostFull(true);
    paintFullDeGhostAct->setChecked(false);
}

// --- painter panorama mode --------------------------------------------------------------------------

void HDRMainWindow::paintPanoramaClicked()
{
    // Stores the mode, passes it to the operator panel, and merges again only when a series is
    // loaded.
    const bool on = Checked(paintPanoramaAct);
    MP_UI_SetPainterPanoramaMode(on ? 1 : 0);
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetDeGhostPanoramaByState(on);
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::SetPaintPanoramaActionByMode()
{
    // A merge follows only when the stored mode actually changed the action's checked state.
    const bool before = Checked(paintPanoramaAct);
    SetChecked(paintPanoramaAct, MP_UI_GetPainterPanoramaMode() != 0);
    if (m_pExposureSeries && before != Checked(paintPanoramaAct))
        operatorUpdatedForced();
}

void HDRMainWindow::SetPaintPanoramaButtonState(bool state)
{
    SetChecked(paintPanoramaAct, state);
    // Does not merge again. Without the action, the mode is set to 0 whatever state was passed.
    MP_UI_SetPainterPanoramaMode(Checked(paintPanoramaAct) ? 1 : 0);
}
