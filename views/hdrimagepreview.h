#pragma once
// HDRImagePreview: the central widget of the main window. It shows the picture the
// processing controller hands it, zooms between 5 % and 1000 % (slider, 1:1, fit,
// double click, wheel) and pans by dragging; the right mouse button swaps to the
// source image while it is held. Its calculation-mode and zoom controls sit in the
// main window's image tool bar. The picture lives in the image label inside the
// scroll area; the scroll bars are hidden and only keep the scroll position.
//
// One instance, published in g_pHDRImagePreview (its label in g_pPreviewImage).
// GUI thread only.

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QWidget>

class HDRSlider;
class QAction;
class QPushButton;
class QToolBar;

// What the preview needs of the main window (installed by it; tests install stand-ins).
class HDRImagePreviewHost
{
public:
    virtual ~HDRImagePreviewHost();
    // The pictures of the right-button swap.
    virtual QPixmap GetSourceImage() = 0;
    virtual QPixmap GetResultImage() = 0;
    // A change that was not computed: the project is marked changed (save action,
    // change counter, timeline selection, window title).
    virtual void PreviewChangeCounted() = 0;
    // The series size in the mode the preview shows; false without a series.
    virtual bool ShownSeriesSize(int* width, int* height) = 0;
};

class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent);

    QPoint m_PressPos;
    quint32 m_uiScrollStartX = 0;
    quint32 m_uiScrollStartY = 0;
    bool m_bPaintMode = false;
    bool m_bPressed = false;
    qint32 m_iDragDistance2 = 0;
    bool m_bLeftButtonPress = false;

signals:
    void SigSwapImage(bool bOriginal);
    void doubleClick();
    void sizeUpdated();
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The image label: the picture scaled to the label's size. Turns wheel turns into
// zoom requests at the picture pixel under the pointer.
class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(QWidget* parent);

    bool m_bPaintMode = false;

signals:
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar);
    ~HDRImagePreview() override;

    static void SetHost(HDRImagePreviewHost* host);
    static HDRImagePreviewHost* Host();

    void SetPixmap(const QPixmap& pixmap);
    void Clear();
    void FitToScreen();
    void CenterImageToScreen();
    void MoveToPosition(float x, float y);
    void SetIsHistogram(bool histogram);
    bool IsHistogram() const { return m_bIsHistogram; }
    bool IsCleared() const { return m_bCleared; }

    // --- controls
    void SetRefreshButtonEnabled(bool enabled);
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bIgnoreNextRefreshEnable = ignore; }
    bool GetRefreshButtonEnabled() const;
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool visible);
    void SetButtonIconsByState();

    // --- state read by the controller and the tests
    int Zoom() const;
    bool IsFitMode() const;
    QSize PixmapSize() const { return m_PixmapSize; }
    _QScrollArea* ScrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* PreviewLabel() const { return m_pPreviewLabel; }
    HDRSlider* ZoomSlider() const { return m_pZoomSlider; }
    QPushButton* PreviewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* RealTimeModeButton() const { return m_pRealTimeModeButton; }
    QPushButton* RefreshButton() const { return m_pRefreshButton; }
    QPushButton* ActualSizeButton() const { return m_pActualSizeButton; }
    QPushButton* FitToScreenButton() const { return m_pFitToScreenButton; }

public slots:
    void OnSwapImage(bool bSource);
    void updateFrameColor(bool bAmbient);
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void sliderValueUpdated();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel() { resizeLabel(true); }
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);

private:
    void CreateControls(QToolBar* imageToolBar);
    void SetZoom(int value);

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeModeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bIgnoreNextRefreshEnable = false;
    unsigned char m_FrameColor[3] = {46, 46, 46};
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    QSize m_PixmapSize{-1, -1};
    bool m_bCleared = true;
    bool m_bIsHistogram = false;
    bool m_bAmbient = false;
    QString m_strDisplayText;
    QString m_strRadiusText;
};

extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
