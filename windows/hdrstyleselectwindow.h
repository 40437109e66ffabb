#pragma once
// HDRStyleSelectWindow: the modal window of the free interface style. The user picks
// a colour in a field of muted hues (bright or dark variant of the field) and round or
// square corners. The main window creates it once, hands it the stored colour and
// round flag before each run (SetData) and reads the confirmed values back after the
// run; they change only when the user confirms with "Übernehmen".
// GUI thread only.

#include "gui/hdrdialogs.h"

class HDRStyleColorLabel;
class QCheckBox;
class QPushButton;
class QShowEvent;

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The field and the preview, in pixels.
    static constexpr int iFIELD_WIDTH = 350;
    static constexpr int iFIELD_HEIGHT = 150;
    static constexpr int iPREVIEW_SIZE = 150;

    explicit HDRStyleSelectWindow(QWidget* parent);
    ~HDRStyleSelectWindow() override;

    // Confirmed and current colour (0xRRGGBB) and round flag for the next run.
    void SetData(int color, bool border);

    // The confirmed values, read by the main window after a run.
    int Color() const { return m_iColor; }
    bool Border() const { return m_bBorder; }
    // The colour under the current selection and the selection (relative 0..1).
    int ActColor() const { return m_iActColor; }
    float PosX() const { return m_fPosX; }
    float PosY() const { return m_fPosY; }

    HDRStyleColorLabel* ColorSelectLabel() const { return m_pColorSelectLabel; }
    HDRStyleColorLabel* ColorLabel() const { return m_pColorLabel; }
    QCheckBox* BorderCheckBox() const { return m_pBorderCheckBox; }
    QCheckBox* BrightCheckBox() const { return m_pBrightCheckBox; }
    QPushButton* DiscardButton() const { return m_pDiscardButton; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Paints the field with the marker at (x, y), takes the colour under it and shows
    // that colour in the preview.
    void updateColorSelectLabel(float x, float y);

    int m_iColor = 0;
    bool m_bBorder = false;
    int m_iActColor = 0;
    bool m_bActBorder = false;
    float m_fPosX = 0.5f;
    float m_fPosY = 0.5f;
    HDRStyleColorLabel* m_pColorSelectLabel = nullptr;
    HDRStyleColorLabel* m_pColorLabel = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
};
