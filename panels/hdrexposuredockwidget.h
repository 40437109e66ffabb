#pragma once
// The exposure series panel: one box per exposure of the loaded series (at most
// 55) with thumbnails, title, weight colour marker, switches and sliders, the add
// box after the last exposure, and above them the eight weight presets. It keeps no
// series data: the boxes read their exposures, and their signals, forwarded by the
// panel's signals of the same names, reach the main window, which carries the
// change out and refreshes the panel through UpdateDisplay. Only the weight preset,
// the choice of the master and the weight colours are acted on here.
// GUI thread only.

#include "engine/project.h"
#include "gui/hdrdockwidget.h"
#include "panels/hdrexposuregroupbox.h"

#include <array>

class CExposureSeries;
namespace GUI
{
class CComboBox;
}

// What the panel asks of the main window: clearing the selection marks of the boxes
// in use (HDRMainWindow::ClearAllSelectedExposureDockStates) and a forced merge with
// the panel refreshed afterwards (HDRMainWindow::UpdateHDRForced). The window
// installs it while it exists; tests install a stand-in. Without one these calls
// end in the panel.
class HDRExposurePanelHost
{
public:
    virtual ~HDRExposurePanelHost() = default;
    virtual void ClearAllSelectedExposureDockStates() = 0;
    virtual void UpdateHDRForced(bool bUpdateDisplay) = 0;
};

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // The most exposures a series holds, and so the number of boxes.
    static constexpr int MaxBoxes = 55;

    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    static void SetHost(HDRExposurePanelHost* host);
    static HDRExposurePanelHost* Host();

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // Refreshes the boxes from the series (null: no series).
    void UpdateDisplay(CExposureSeries* series, bool thumbnailsOnly);
    // The exposure of the lowest-numbered box holding the colour, or null.
    CExposure* GetExposureByWeightColor(EWeightColor::EWeightColor color) const;
    void ClearAllWeightColors();
    // Green to the first active exposure at or after the master, red to the nearest
    // active one before it, blue to the nearest active one after it.
    void AutoSelectWeightColors();
    void ClearAllSelectedStates(CExposureSeries* series);
    void ScrollToCenter();
    // The current weight preset (the combo box index).
    int PresetIndex() const;
    HDRExposureGroupBox* GroupBox(int index) const { return m_pGroupBoxes[size_t(index)]; }

    std::array<HDRExposureGroupBox*, MaxBoxes> m_pGroupBoxes{};
    int m_iVisibleBoxes = 0;
    GUI::CComboBox* m_pPresetComboBox = nullptr;

signals:
    void weightColorSelected();
    // The boxes' requests, forwarded to the main window's slots of the same names.
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void resetLabelHighlights();
    void selectWeightColor();
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int idx);
};
