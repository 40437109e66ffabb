#pragma once
// The clickable thumbnail: a fixed-size label showing a pixmap inside a border,
// with a checked (highlighted) state drawn as a thicker border in the interface's
// selection colour, and signals for presses, double clicks, entering and leaving.
// Its users set and clear the pixmap themselves and set the options directly
// after construction. HDRExposureLabelWeightColor is the narrow weight colour
// marker of the exposure panel: it reports presses only and keeps no checked state.

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureLabel() override;

    // Restyles and records the state; does nothing while the style is switched off.
    void SetChecked(bool checked);
    // Sets the sheet of the checked or unchecked state without touching m_bChecked.
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height) { setFixedSize(width, height); }

    bool m_bChecked = false;
    bool m_bStyleEnabled = true;
    bool m_bKeepChecked = false;
    bool m_bClickLocked = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class HDRExposureLabelWeightColor : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabelWeightColor(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureLabelWeightColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
