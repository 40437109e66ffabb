#pragma once
// HDRHistogramDockWidget: the histogram picture that the main window draws, with five
// switches choosing its curves (luminance, red, green, blue, cumulative). A switch
// asks for a new drawing (updateHistogram), a click on the picture for the large
// histogram in the main preview (showHistogram).
// GUI thread only.

#include "gui/hdrdockwidget.h"

#include <QLabel>

#include <array>

class QCheckBox;

// A label that tells when it is clicked.
class _QLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The curves the switches ask for, in the order the histogram drawing takes them.
struct SHistogramSwitches
{
    bool bLuminance = true;
    bool bRed = true;
    bool bGreen = true;
    bool bBlue = true;
    bool bCumulative = false;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int iSWITCHES = 5;

    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;

    // Shows the picture in the 270 x 160 label (drawn at the label's size).
    void SetPixmap(const QPixmap& picture);
    SHistogramSwitches Switches() const;
    QSize PictureSize() const { return m_pLabel->size(); }
    _QLabel* PictureLabel() const { return m_pLabel; }
    QCheckBox* Switch(int i) const { return m_Switches[size_t(i)]; }

    void GetInfoText(QString& text) override { (void)text; }

public slots:
    void checkBoxToggled();
    void labelClicked();

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QCheckBox*, iSWITCHES> m_Switches{};
    _QLabel* m_pLabel = nullptr;
};
