#pragma once
// HDRPanoramaView: the modal viewer that shows the current result picture as a
// 360-degree panorama seen from inside a sphere. A frame timer advances the view:
// dragging sets a turning speed that decays, the wheel eases the zoom to a new
// target, and the automatic tour sweeps the view along a fixed curve. The core
// renders each frame (MP_MT_CalcPanoramaView). The two mouse inversions are kept
// in panorama.ini in the user folder. GUI thread only.
//
// panoviewQScrollArea turns mouse input into drag offsets and wheel notches;
// panoviewQLabel paints the rendered frame and remembers how long it took.

#include "gui/hdrdialogs.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include <functional>

class QPushButton;
class QTimer;

class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent);

signals:
    void wheelZoom(qint32 iDelta);
    // The pointer's offset from where the button went down (press minus now).
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_PressPosition;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent);

    // The duration of the last frame of the viewer, in milliseconds.
    float m_fFrameTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent);
    ~HDRPanoramaView() override;

    // Closes the viewer as if the user had cancelled it.
    void CloseControlled();

    // Where the picture comes from: the main window's current result (null: none).
    using PictureSource = std::function<unsigned short*(int* width, int* height)>;
    void SetPictureSource(PictureSource source) { m_PictureSource = std::move(source); }
    // The size of the default screen, read when a viewer is built; tests install
    // their own (an empty function restores the screen's).
    using ScreenSizeSource = std::function<QSize()>;
    static void SetScreenSizeSource(ScreenSizeSource source);
    // The clock frames are timed with, in milliseconds; tests install their own (an
    // empty function restores the core's clock).
    using Clock = std::function<double()>;
    static void SetClock(Clock clock);
    // The view for a screen: 0.9 of its width by half that, both rounded down to
    // multiples of 32; while the height does not fit below the screen's, the factor
    // steps down by 0.05, at most 17 sizes in all.
    static QSize ViewSizeForScreen(const QSize& screen);
    // panorama.ini in the user folder.
    static QString PanoramaIniPath();

    // The view's state, as the frames move it.
    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    float Yaw() const { return m_fYaw; }
    float Pitch() const { return m_fPitch; }
    float YawSpeed() const { return m_fYawSpeed; }
    float PitchSpeed() const { return m_fPitchSpeed; }
    float Zoom() const { return m_fZoom; }
    float ZoomTarget() const { return m_fZoomTarget; }
    bool TourRunning() const { return m_bTour; }
    int TourStep() const { return m_iTourStep; }
    float FrameInterval() const { return m_fFrameInterval; }
    bool VerticalInverted() const { return m_bMouseVertikalInvert; }
    bool HorizontalInverted() const { return m_bMouseHorizontalInvert; }
    QTimer* FrameTimer() const { return m_pTimer; }
    panoviewQScrollArea* ScrollArea() const { return m_pScrollArea; }
    panoviewQLabel* Label() const { return m_pLabel; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* VerticalInvertButton() const { return m_pMouseVertikalInvertButton; }
    QPushButton* HorizontalInvertButton() const { return m_pMouseHorizontalInvertButton; }
    QPushButton* AutomaticButton() const { return m_pAutoButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StopTour();
    void WriteInvertSettings() const;
    void ReadInvertSettings();

    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pMouseVertikalInvertButton = nullptr;
    QPushButton* m_pMouseHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    // Radians per 30 ms.
    float m_fYawSpeed = 0.0f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f;
    bool m_bRedraw = false;
    bool m_bTour = false;
    int m_iTourStep = 0;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    // Milliseconds between two frames; every step of the motion is scaled by it / 30.
    float m_fFrameInterval = 1.0f;
    PictureSource m_PictureSource;
};
