#pragma once
// HDRPositionPicker: the widget with which every effect parameter that is not a
// slider is edited (a position, a line, a triangle, a six-point curve, a colour,
// or the 32 shapes of the selective mask). It holds the 256 floats of one
// parameter group and their 256 defaults, shows them in a square box that the
// core renders, and takes positions and colours from the main preview with an
// application-wide capture.
//
// HDRPositionPickerLabel: the box; reports mouse events in coordinates relative
// to its size.
//
// HDRPositionPickerHost: what the picker needs of the main window and of the
// main preview, which live in layers above this one.

#include "gui/globalstate.h"

#include <QLabel>
#include <QString>
#include <QWidget>

class CPostProcessing;
class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
}

typedef float f32;

class HDRPositionPickerHost
{
public:
    virtual ~HDRPositionPickerHost();

    // The curve file dialogs of the main window: the chosen path, empty when cancelled.
    virtual QString SplineSaveFileDialog() = 0;
    virtual QString SplineLoadFileDialog() = 0;
    // The main preview's image label (null while there is none).
    virtual QLabel* PreviewImageLabel() const = 0;

    static HDRPositionPickerHost* Get();
    // Installs the host (null uninstalls); returns the previous one.
    static HDRPositionPickerHost* Install(HDRPositionPickerHost* host);
};

class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent = nullptr);

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The event's place relative to the label, each coordinate clamped to 0..1.
    void Relative(QMouseEvent* event, f32& fx, f32& fy) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT
public:
    enum EMode
    {
        ePosition = 0,
        eLine = 1,
        eTriangle = 2,
        eSpline = 3,
        eColor = 4,
        eGeometry = 5,
    };
    enum ESplineMode
    {
        eGradation = 0,
        eEffect = 1,
    };

    static constexpr int ValueCount = 256;
    static constexpr int PositionCount = 128;
    static constexpr int GeometryCount = 32;
    static constexpr int PresetCount = 11;
    static constexpr int BoxSize = 262;

    HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode family = eGradation);
    ~HDRPositionPicker() override;

    // --- Values (no redraw, no signal)
    void SetPos(float x, float y, unsigned n);
    void GetPos(float* x, float* y, unsigned n) const;
    void SetGeometry(float a, float b, float c, float d, float e, float f, float g, float h, unsigned n);
    void GetGeometry(float* a, float* b, float* c, float* d, float* e, float* f, float* g, float* h,
                     unsigned n) const;
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void SetDefaultValue(float x, float y, unsigned n);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void GetValues(float* values) const;
    void GetDefaultValues(float* values) const;
    void ResetToDefaultValues(bool redraw);

    // --- Settings
    void SetSplineMode(ESplineMode family, unsigned preset);
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    void SetSpinBoxesVisible(bool visible);
    void SetPostProcessing(CPostProcessing* postProcessing) { m_pPostProcessing = postProcessing; }
    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }

    EMode GetMode() const { return m_eMode; }
    ESplineMode GetSplineMode() const { return m_eSplineMode; }
    unsigned GetDefaultPreset() const { return m_uiDefaultPreset; }
    int GetDragIndex() const { return m_iDragIndex; }

    // Shows the preset that matches the values (spline pickers only).
    void RefreshComboBox();
    // Renders the box again from the values.
    void UpdateDisplay();
    // Adapts the spin-box ranges and the box height to the loaded series.
    void UpdateExposureSeries();
    void ForceValueUpdate() { emit valueUpdated(); }

    // --- Curve files (a curve file and the curve clipboard spline.ini)
    void SplineToSettings(const QString& path);
    void SplineFromSettings(const QString& path);

    // --- Capture from the main preview (IGlobalStateReceiver)
    void eventActivate() override;
    void eventDeactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- The parts of the widget; each may be null when the mode does not build it.
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QStackedWidget* StackedWidget() const { return m_pStackedWidget; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QPushButton* PositionButton() const { return m_pPositionButton; }
    QLabel* SpinBoxLabel(int i) const { return m_apLabels[i]; }
    QSpinBox* SpinBox(int i) const { return m_apSpinBoxes[i]; }
    GUI::CComboBox* GradationPresetBox() const { return m_pGradationBox; }
    GUI::CComboBox* EffectPresetBox() const { return m_pEffectBox; }
    QPushButton* ToClipboardButton() const { return m_pToClipboardButton; }
    QPushButton* FromClipboardButton() const { return m_pFromClipboardButton; }
    QPushButton* SaveSplineButton() const { return m_pSaveButton; }
    QPushButton* LoadSplineButton() const { return m_pLoadButton; }
    HDRPositionPickerLabel* PickerLabel() const { return m_pPickerLabel; }

    // 4 while a pipette capture runs, 0 while a position capture runs, -1 otherwise.
    static int s_ePickingMode;
    // The preset curves: [family][preset - 1][position][x or y].
    static const float s_ppppfSplineDefaults[2][PresetCount][PositionCount][2];

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMode(EMode mode);
    void setPos(float x, float y, unsigned n);
    void setColor(int r, int g, int b);
    void ClampMinDist(float& x, float& y, unsigned n) const;
    static void PosToColor(float x, float y, int& r, int& g, int& b);
    static void ColorToPos(int r, int g, int b, float& x, float& y);
    static void SetSpinBoxValue(QSpinBox* box, int value);
    void BuildCurveButtons(QVBoxLayout* layout);
    QPushButton* MakeCurveButton(const char* icon, const char* tooltip);
    // Sets every existing preset box to entry 0 ("custom") without applying anything.
    void SetPresetBoxesCustom();
    // The pixel of the preview label's picture under (x, y) of the label; false without one.
    static bool PreviewPixel(QLabel* label, int x, int y, QRgb& rgb);
    static QString ToolTip(const QString& text);

    bool m_bFirstShow = false;
    EMode m_eMode = ePosition;
    float m_afValues[ValueCount] = {};
    float m_afDefaultValues[ValueCount] = {};
    ESplineMode m_eSplineMode = eGradation;
    unsigned m_uiDefaultPreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    int m_iDragIndex = -1;
    CPostProcessing* m_pPostProcessing = nullptr;

    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_apLabels[3] = {};
    QSpinBox* m_apSpinBoxes[3] = {};
    GUI::CComboBox* m_pGradationBox = nullptr;
    GUI::CComboBox* m_pEffectBox = nullptr;
    QPushButton* m_pToClipboardButton = nullptr;
    QPushButton* m_pFromClipboardButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    HDRPositionPickerLabel* m_pPickerLabel = nullptr;
    QWidget* m_pButtonPage = nullptr;

    bool m_bPressTaken = false;
    bool m_bPipetteEndedOverButton = false;
    bool m_bPositionEndedOverButton = false;
    bool m_bCursorOverridden = false;
};
