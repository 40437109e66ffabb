// HDRMainWindow: the arrangement kept in window.ini, the working docks shown one pair
// at a time, the hide-interface mode and the window's filter of the application's
// events.

#include "app/hdrmainwindow.h"

#include "app/hdrcontrollerpanels.h"
#include "engine/foundation_folders.h"
#include "engine/project.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdockwidget.h"
#include "views/hdrcomparedockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrinfodockwidget.h"
#include "windows/hdroptionswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>

#include <iostream>

namespace
{
// The preference "Tooltips anzeigen": the dialog's box while it exists, else what
// options.ini holds (shown unless switched off there).
bool ToolTipsEnabled()
{
    // While the options dialog exists its unsaved check box state wins over the file, so a toggle
    // shows at once without saving.
    if (g_pOptionsWindow && g_pOptionsWindow->m_pToolTipsCheckBox)
        return g_pOptionsWindow->m_pToolTipsCheckBox->isChecked();
    const QSettings settings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
    // The fallback 2 is nonzero, so a missing key counts as enabled; any stored nonzero value, not
    // only 2, also counts as enabled.
    return settings.value(QStringLiteral("ToolTips/enabled"), 2).toInt() != 0;
}

// Sets a checkable action without running its command (no triggered signal).
void SetChecked(QAction* action, bool checked)
{
    // The null check lets callers pass actions that may not have been created yet.
    if (action)
        action->setChecked(checked);
}
} // namespace

// Read and written only through persistentWindowState; the file sits directly in the user folder.
QString HDRMainWindow::WindowIniPath() { return Helper::GetUserFolder() + QStringLiteral("/window.ini"); }

// --- window.ini ---------------------------------------------------------------------------------

void HDRMainWindow::persistentWindowState(bool save)
{
    // Saving writes every key; restoring applies only the keys present, so a partial or missing
    // file leaves the rest as it is.
    QSettings settings(WindowIniPath(), QSettings::IniFormat);
    // Without an image preview there is no such button, and the saved value becomes false.
    QPushButton* additional = m_pImagePreview ? m_pImagePreview->AdditionalButton() : nullptr;
    if (save) {
        settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
        // Version 0 must match the restoreState call below, or the saved dock layout is refused.
        settings.setValue(QStringLiteral("window/state"), saveState(0));
        settings.setValue(QStringLiteral("presetsdock/width"), m_pPresetsDockWidget ? m_pPresetsDockWidget->width() : 0);
        settings.setValue(QStringLiteral("presetsdock/height"), m_pPresetsDockWidget ? m_pPresetsDockWidget->height() : 0);
        settings.setValue(QStringLiteral("infoact/checked"), showInfoAct->isChecked());
        // Unlike the presets dock, the info dock and the actions below are used without a null
        // check: they must exist whenever the state is saved.
        settings.setValue(QStringLiteral("infodock/width"), m_pInfoDockWidget->width());
        settings.setValue(QStringLiteral("infodock/height"), m_pInfoDockWidget->height());
        settings.setValue(QStringLiteral("exifact/checked"), showExifAct->isChecked());
        settings.setValue(QStringLiteral("histogramact/checked"), showHistogramAct->isChecked());
        settings.setValue(QStringLiteral("framecoloract/checked"), frameColorAct->isChecked());
        settings.setValue(QStringLiteral("imagepreview/additional/checked"), additional && additional->isChecked());
        settings.setValue(QLatin1String(pcCOMPARE_WINDOW_CHECKED_ID), compareWindowAct->isChecked());
        settings.setValue(QStringLiteral("timelinewindowact/checked"), timelineWindowAct->isChecked());
        return;
    }

    // The keys are plain C strings, wrapped as Latin-1, so the macro key below passes through the
    // same helpers.
    auto has = [&settings](const char* key) { return settings.contains(QLatin1String(key)); };
    auto value = [&settings](const char* key) { return settings.value(QLatin1String(key)); };
    // A size is applied only as a pair: a lone width or height leaves the dock as it is.
    auto restoreSize = [&](QWidget* dock, const char* widthKey, const char* heightKey) {
        if (dock && has(widthKey) && has(heightKey))
            dock->resize(int(value(widthKey).toUInt()), int(value(heightKey).toUInt()));
    };
    // The order matters: geometry first, then the dock layout, then the explicit dock sizes, which
    // would otherwise be overridden by restoreState.
    if (has("window/geometry"))
        restoreGeometry(value("window/geometry").toByteArray());
    if (has("window/state"))
        restoreState(value("window/state").toByteArray(), 0);
    restoreSize(m_pPresetsDockWidget, "presetsdock/width", "presetsdock/height");
    if (has("infoact/checked"))
        SetChecked(showInfoAct, value("infoact/checked").toBool());
    restoreSize(m_pInfoDockWidget, "infodock/width", "infodock/height");
    if (has("exifact/checked"))
        SetChecked(showExifAct, value("exifact/checked").toBool());
    // The toolbar and menu histogram actions share one key so they stay in step.
    if (has("histogramact/checked")) {
        SetChecked(showHistogramAct, value("histogramact/checked").toBool());
        SetChecked(showHistogramMenuAct, value("histogramact/checked").toBool());
    }
    // Toggled only on a change: the frame colour is recomputed only then.
    if (has("framecoloract/checked") && value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (has("imagepreview/additional/checked") && additional)
        additional->setChecked(value("imagepreview/additional/checked").toBool());
    // The info dock shows only when its action is both enabled and checked; while the action is
    // disabled the start variant is shown instead. For example, disabled and checked gives info
    // hidden and start shown.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (has(pcCOMPARE_WINDOW_CHECKED_ID))
        SetChecked(compareWindowAct, value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (has("timelinewindowact/checked"))
        SetChecked(timelineWindowAct, value("timelinewindowact/checked").toBool());
}

// Delegates to restoreDefaultWindowState; window.ini is left untouched until the next save.
void HDRMainWindow::resetWindowState() { restoreDefaultWindowState(); }

// --- the working docks ---------------------------------------------------------------------------

void HDRMainWindow::SetWorkingDock(EDockWidget which, HDRDockWidget* dock)
{
    // Both tables are indexed by the EDockWidget value: they assume eDOCK_NONE is 0 and the four
    // working docks are 1 to 4 in this order, so any other value reads past the arrays.
    static const char* const names[] = {nullptr, "m_pExposureSeriesDock", "m_pHDROperatorDock",
                                        "m_pPresetsDockWidget", "m_pPostProcessingDockWidget"};
    HDRDockWidget** const members[] = {nullptr, &m_pExposureSeriesDock, &m_pHDROperatorDock, &m_pPresetsDockWidget,
                                       &m_pPostProcessingDockWidget};
    if (which == eDOCK_NONE)
        return;
    // A reference to the field itself, so the assignment below replaces the member.
    HDRDockWidget*& member = *members[which];
    // The old dock is disconnected so it no longer drives the pair switching after being replaced.
    if (member)
        disconnect(member, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    member = dock;
    if (dock) {
        // saveState and restoreState find docks by object name, so the name must be set before the
        // layout is saved or restored.
        dock->setObjectName(QLatin1String(names[which]));
        connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    }
}

// Returns nullptr for eDOCK_NONE and any value outside the four working docks.
HDRDockWidget* HDRMainWindow::WorkingDock(EDockWidget which) const
{
    switch (which) {
    case eDOCK_EXPOSURE_SERIES:
        return m_pExposureSeriesDock;
    case eDOCK_HDR_OPERATOR:
        return m_pHDROperatorDock;
    case eDOCK_PRESETS:
        return m_pPresetsDockWidget;
    case eDOCK_POST_PROCESSING:
        return m_pPostProcessingDockWidget;
    default:
        return nullptr;
    }
}

// Shows the pair of working docks that holds `dock`, highlights and raises that dock, and syncs
// the related actions.
void HDRMainWindow::updateDockWidgets(EDockWidget dock)
{
    HDRDockWidget* const docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                    m_pPostProcessingDockWidget};
    // Nothing changes until all four docks exist.
    for (HDRDockWidget* d : docks)
        if (!d)
            return;
    // The changes made here report no visibility, so they cause no further call.
    bool blocked[4];
    // blockSignals returns the earlier state, which is put back below, so an outer block stays in
    // force.
    for (int i = 0; i < 4; ++i)
        blocked[i] = docks[i]->blockSignals(true);
    // For example, eDOCK_PRESETS shows presets and post-processing and hides the HDR pair;
    // eDOCK_NONE hides all four.
    const bool hdrPair = dock == eDOCK_EXPOSURE_SERIES || dock == eDOCK_HDR_OPERATOR;
    const bool postPair = dock == eDOCK_PRESETS || dock == eDOCK_POST_PROCESSING;
    m_pExposureSeriesDock->setVisible(hdrPair);
    m_pHDROperatorDock->setVisible(hdrPair);
    m_pPresetsDockWidget->setVisible(postPair);
    m_pPostProcessingDockWidget->setVisible(postPair);
    for (int i = 0; i < 4; ++i) {
        // docks[i] corresponds to the enum value i + 1, matching the order of the array above.
        const bool highlighted = int(dock) == i + 1;
        docks[i]->SetHighlighted(highlighted);
        if (highlighted)
            docks[i]->raise();
        // Done once, in the first pass: the action is checked only when the exposure series dock
        // is the chosen one.
        if (i == 0)
            SetChecked(editExposureLatitudeAct, dock == eDOCK_EXPOSURE_SERIES);
    }
    SetChecked(postProcessingAct, postPair);
    for (int i = 0; i < 4; ++i)
        docks[i]->blockSignals(blocked[i]);
    // Refreshes the HDR contrast label after the pair changes.
    if (m_pControllerPanels)
        m_pControllerPanels->UpdateHDRContrastLabel();
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    // Only a dock becoming visible switches the pair; hiding is ignored.
    if (!visible)
        return;
    // The sender is matched against the four working docks; a signal from any other object changes
    // nothing.
    const QObject* dock = sender();
    for (EDockWidget which : {eDOCK_EXPOSURE_SERIES, eDOCK_HDR_OPERATOR, eDOCK_PRESETS, eDOCK_POST_PROCESSING}) {
        if (dock && dock == WorkingDock(which)) {
            updateDockWidgets(which);
            return;
        }
    }
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    // Skipped while a project is loading and when the post-processing dock is hidden, so it never
    // brings a hidden pair forward.
    if (!IProject::s_bLoading && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(eDOCK_POST_PROCESSING);
}

// --- hide-interface mode ----------------------------------------------------------------------------

bool HDRMainWindow::IsFullscreen() const { return showFullscreenAct && showFullscreenAct->isChecked(); }

// setChecked does not emit triggered, so the handler is called directly to apply the mode.
void HDRMainWindow::SetFullscreenTo(bool fullscreen)
{
    if (!showFullscreenAct)
        return;
    showFullscreenAct->setChecked(fullscreen);
    showFullscreenClicked();
}

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

// The order fixes the indices of m_FullscreenPanelVisible; the compare and timeline docks are
// found by object name among direct children and may be null.
std::array<QWidget*, 11> HDRMainWindow::FullscreenPanels() const
{
    return {m_pExposureSeriesDock,
            m_pHDROperatorDock,
            m_pPresetsDockWidget,
            m_pPostProcessingDockWidget,
            m_pHistogramDock,
            m_pExifDock,
            m_pInfoDockWidget,
            toolBarPaint,
            toolBar,
            findChild<QDockWidget*>(QStringLiteral("compare_window"), Qt::FindDirectChildrenOnly),
            findChild<QDockWidget*>(QStringLiteral("timeline_window"), Qt::FindDirectChildrenOnly)};
}

void HDRMainWindow::showFullscreenClicked()
{
    QAction* const modeActions[] = {editExposureLatitudeAct, editWeightMapsAct,   postProcessingAct,
                                    showInfoAct,             showExifAct,         showHistogramAct,
                                    showHistogramMenuAct,    restoreDefaultWindowStateAct};
    const std::array<QWidget*, 11> panels = FullscreenPanels();
    // Geometry and the maximized state are stored before showFullScreen, which would change them.
    if (IsFullscreen()) {
        m_FullscreenGeometry = geometry();
        m_bFullscreenWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && !m_pImagePreview->FitToScreenButton()->isChecked())
            m_pImagePreview->FitToScreenButton()->setChecked(true);
        // isVisibleTo(this) records what the user had open, independent of whether the window
        // itself is shown; a null panel counts as hidden.
        for (size_t i = 0; i < panels.size(); ++i)
            m_FullscreenPanelVisible[i] = panels[i] && panels[i]->isVisibleTo(this);
        for (QWidget* panel : panels)
            if (panel)
                panel->hide();
        // The mode actions are disabled so docks cannot be reopened or rearranged while the
        // interface is hidden.
        for (QAction* action : modeActions)
            if (action)
                action->setEnabled(false);
        return;
    }
    // The stored geometry is applied first, then maximized or normal state, so a non-maximized
    // window returns to its old place.
    setGeometry(m_FullscreenGeometry);
    if (m_bFullscreenWasMaximized)
        showMaximized();
    else
        showNormal();
    // click runs the button's own handler, so the preview really switches to actual size.
    if (m_pImagePreview)
        m_pImagePreview->ActualSizeButton()->click();
    // Restores each panel to the visibility recorded on entry, matched by index.
    for (size_t i = 0; i < panels.size(); ++i)
        if (panels[i])
            panels[i]->setVisible(m_FullscreenPanelVisible[i]);
    for (QAction* action : modeActions)
        if (action)
            action->setEnabled(true);
}

// --- the application's events -------------------------------------------------------------------------

bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Until the flag is set, every event passes straight to the base filter.
    if (!m_bEventFilterInstalled)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip:
        // Returning true swallows the tool tip, so no tip appears anywhere.
        if (!ToolTipsEnabled())
            return true;
        break;
    case QEvent::Wheel:
        // The widget kit's own combo box decides about the wheel itself.
        if (qobject_cast<QComboBox*>(watched) && !qobject_cast<GUI::CComboBox*>(watched)) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            // The wheel event is consumed, so the combo box's value stays unchanged.
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Escape leaves the mode only while it is active; otherwise the key passes on.
        if (IsFullscreen() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            SetFullscreenTo(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
