#pragma once
// What the processing controller of the main window asks of the docks and panels
// around the preview: the presets panel with its tiles and tile-preview timer, the
// effect panel, the exposure panel, the compare, histogram and EXIF docks and the
// dock arrangement. The window holds one such host (null while none is installed);
// every call the controller makes through it is left out while it is absent, and
// each member of the host does nothing until a panel overrides it.
// GUI thread only.

#include <QSize>

class CExposure;
class CPostProcessing;
class HDRPresetGroupBox;

class IHDRControllerPanels
{
public:
    virtual ~IHDRControllerPanels() = default;

    // --- dock arrangement
    // Shows the working docks of the stage with the named one in front (the values of
    // HDRMainWindow::EDockWidget); true when the host arranged them.
    virtual bool UpdateDockWidgets(int dock) { (void)dock; return false; }
    // The stage: the exposure dock is shown. -1 while the host has no exposure dock.
    virtual int IsExposureDockVisible() { return -1; }
    virtual bool IsHDROperatorDockVisible() { return false; }
    virtual bool IsPostProcessingDockVisible() { return false; }

    // --- presets panel and its tiles
    virtual bool HasPresetsPanel() { return false; }
    virtual void StopTilePreviewTimer() {}
    virtual void StartTilePreviewTimer(int milliseconds) { (void)milliseconds; }
    // Renders every tile preview and the selected preset (the panel emits the
    // three-argument updatePostProcessing for the selected tile, preview first).
    virtual void CreateAllPreviews(bool all) { (void)all; }
    virtual void ResetCalculatedStates() {}
    virtual HDRPresetGroupBox* GetSelectedPresetGroupBox() { return nullptr; }
    virtual QSize TileLabelSize(HDRPresetGroupBox* tile) { (void)tile; return QSize(); }
    // Shows the tile work buffer in the tile's picture label.
    virtual void UpdateLabelPixmap(HDRPresetGroupBox* tile) { (void)tile; }
    virtual void MarkTileCurrent(HDRPresetGroupBox* tile) { (void)tile; }
    // Enables the tile's reset button and, when it has one, its save button.
    virtual void EnableTileButtons(HDRPresetGroupBox* tile) { (void)tile; }

    // --- effect panel
    virtual void SetCurrentPostProcessing(CPostProcessing* chain) { (void)chain; }
    virtual void UpdateRadarLabel(float x, float y) { (void)x; (void)y; }
    virtual void RefreshGeometryPainter() {}
    // Locks or frees the effect panel's magnifier (the window's magnifierLock shortcut).
    virtual void OnRadarLock() {}

    // --- HDR operator and exposure panels
    virtual void UpdateHDRContrastLabel() {}
    virtual void ResetPresetToIndex(int index) { (void)index; }
    virtual void ResetExposureLabelHighlights() {}
    // The exposure carrying weight colour 0 (red), 1 (green) or 2 (blue), or null.
    virtual CExposure* ExposureByWeightColor(int colour) { (void)colour; return nullptr; }

    // --- a change of interface style: the panels re-apply their code-built sheets
    virtual bool IsPresetsPanelVisible() { return false; }
    virtual void SetPresetsDynamicStyleSheets() {}
    // Clicks the tile's label again, highlights it and repaints the tile.
    virtual void ReapplyPresetTile(HDRPresetGroupBox* tile) { (void)tile; }
    // Sets the weight colour of every exposure entry to none.
    virtual void ClearAllWeightColors() {}
    virtual bool HasPostProcessingPanel() { return false; }
    virtual void SetPostProcessingDynamicStyleSheets() {}
    virtual void RepaintPostProcessingPanel() {}

    // --- compare, histogram and EXIF docks
    virtual bool HasCompareDock() { return false; }
    // True when the compare dock drew something new.
    virtual bool RefreshCompareDock() { return false; }
    // Redraws the histogram dock from the post-processing result.
    virtual void UpdateHistogramFromResult() {}
    // Redraws the histogram dock from the displayed exposure (the series image when null).
    virtual void UpdateHistogramOf(CExposure* exposure) { (void)exposure; }
    virtual void ShowExifOf(CExposure* exposure) { (void)exposure; }

    // --- timeline dock
    // No undo point is selected any more (HDRTimelineDockWidget::SetAllUnselected).
    virtual void ClearTimelineSelection() {}

    // --- preview overlays and weight painting
    virtual void EndPaintMode() {}
    // The clipped-pixel button is offered, the luminance map switched off and its button hidden.
    virtual void EnterPostProcessingOverlays() {}
    // The share of the weight colours in the weighted composite of weight painting.
    virtual float WeightShare() { return 0.5f; }
};

// Keeps the presets panel's tile-preview timer stopped while at least one guard
// lives: the first guard stops it, the last one restarts it with 20 ms. The count is
// process-wide and unlocked (GUI thread only).
class HDRPresetTimerStopHelper
{
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;

    static unsigned Count() { return m_uiRefCnt; }

private:
    static unsigned m_uiRefCnt;
};
