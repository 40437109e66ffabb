#pragma once
// One box of the exposure series panel: the picture and weight-map thumbnails of
// an exposure, its weight colour marker, the switches for on/off, master,
// synthetic and delete, and the sliders of its global weight and exposure value.
// A box is in one of three states: empty (hidden), showing an exposure, or the add
// box that offers a new synthetic exposure. It keeps no series data: it reads the
// fields of the exposure it shows and reports every change the user asks for
// through its signals; the main window carries them out and refreshes the panel.
// GUI thread only.

#include <QGroupBox>

class CExposure;
class HDRExposureLabel;
class HDRExposureLabelWeightColor;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
typedef float f32;

namespace EWeightColor
{
// The weight painting colour of a box.
enum EWeightColor { eNONE = -1, eRED = 0, eGREEN = 1, eBLUE = 2 };
} // namespace EWeightColor

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* parent);
    ~HDRExposureGroupBox() override;

    // Shows the exposure (null empties the box); with thumbnailsOnly only the two
    // thumbnails are renewed.
    void SetExposure(CExposure* exposure, bool thumbnailsOnly);
    // Turns the box into the add box.
    void MakeSyntheticClickable();
    void SetWeightColor(EWeightColor::EWeightColor color);
    EWeightColor::EWeightColor GetWeightColor() const { return m_eWeightColor; }
    void SetLabelHighlights(bool colour, bool weightmap);

    CExposure* m_pExposure = nullptr;
    QPushButton* m_pSetMasterButton = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pColourLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRExposureLabelWeightColor* m_pWeightColorLabel = nullptr;
    EWeightColor::EWeightColor m_eWeightColor = EWeightColor::eNONE;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pPlaceholder = nullptr;
    bool m_bSelected = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked();
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The non-master frame of a box (dotted, no width).
    void SetPlainFrame();
};
