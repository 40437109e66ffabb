#pragma once
// HDRImagePreview: the central widget of the main window. It shows the picture the
// processing controller hands it, zooms between 5 % and 1000 % (slider, 1:1, fit,
// double click, wheel) and pans by dragging; the right mouse button swaps to the
// source image while it is held. Its calculation-mode, display, zoom, geometry and
// alignment controls sit in the main window's image tool bar, its brush and weight
// controls in the paint tool bar; the status row below the picture reads the pixel
// under the pointer. The picture lives in the image label inside the scroll area;
// the scroll bars are hidden and only keep the scroll position.
//
// One instance, published in g_pHDRImagePreview (its label in g_pPreviewImage).
// GUI thread only.

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QVarLengthArray>
#include <QWidget>

class HDRSlider;
class QAction;
class QPainter;
class QPushButton;
class QToolBar;

namespace GUI
{
class CComboBox;
}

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

    // --- Tool-bar controls, painting and the effect panel
    // The main window's paint-size command (plus or minus); null when it does not exist.
    virtual QAction* PaintSizeAction(bool plus) = 0;
    // The image commands of the geometry group.
    virtual void ImageCrop() = 0;
    virtual void Mirror() = 0;
    virtual void Flip() = 0;
    virtual void RotateLeft() = 0;
    virtual void RotateRight() = 0;
    // A finished weight-painting stroke: its points in label coordinates, the brush
    // size in picture pixels and the brush opacity.
    virtual void WeightDrawEnded(const QVarLengthArray<QPoint>& points, float brushSize, float opacity) = 0;
    // The effect panel's point of interest (relative picture position); nothing
    // without the panel.
    virtual void UpdateRadarLabel(float x, float y) = 0;
    // The depth-map group of the HDR operator panel.
    virtual void SetDepthmapGroupboxVisible(bool visible) = 0;

    // --- Painting
    // Whether the effect panel is visible: the radius gauge is drawn only then.
    virtual bool EffectPanelVisible() { return false; }
    // The position pickers' capture mode: 4 while a colour pipette is active (the
    // loupe follows the pointer then), 0 for a position capture, -1 without one.
    virtual int PickingMode() { return -1; }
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

// The image label: the picture scaled to the label's size with every overlay of the
// preview drawn over it (radius gauge, navigator while dragging, film strip and
// caption of a parameter animation, heat-map scale, de-ghosting notice, preview
// generation progress, weight-painting brush). Turns wheel turns into zoom requests
// at the picture pixel under the pointer, shows the pixel loupe while a colour
// pipette is active, and while weight painting is on collects the points of a stroke.
class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(QWidget* parent);
    ~_QPreviewLabel() override;

    // The loupe window (a top-level label of 105 x 105 pixels).
    QLabel* LoupeLabel() const { return m_pLoupeLabel; }
    bool NavigatorShown() const { return m_bNavigatorShown; }
    // The third line of the preview-generation overlay: the remaining time after
    // progress p (0..1) in t milliseconds; empty when there is nothing to estimate.
    static QString RemainingTimeText(float p, float t);

    bool m_bPaintMode = false;
    float m_fBrushSize = 1.0f;
    float m_fBrushOpacity = 1.0f;
    unsigned m_uiBrushRed = 0;
    unsigned m_uiBrushGreen = 0;
    unsigned m_uiBrushBlue = 0;
    // Points of the stroke in progress, in label coordinates.
    QVarLengthArray<QPoint, 256> m_PointList;

signals:
    void drawEnded(QVarLengthArray<QPoint> PointList, float fBrushSize, float fBrushOpacity);
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowsPicture() const;
    // A label point in pixels of the shown picture.
    QPoint PicturePoint(QPoint labelPoint) const;
    // Whether a position picker's colour pipette is active (override cursor set).
    static bool PipetteActive();
    void UpdateLoupe(QPoint picturePoint, QPoint globalPos);
    // The overlays of paintEvent, in drawing order; s = picture pixels per label pixel.
    void PaintRadiusGauge(QPainter& painter, float s);
    void PaintNavigator(QPainter& painter);
    void PaintFilmStrip(QPainter& painter);
    void PaintHeatmapScale(QPainter& painter);
    void PaintNotices(QPainter& painter);
    void PaintBrush(QPainter& painter, float brushSize);
    // One overlay text line centred across the scroll area: its shadow first, then
    // the text; `line` 1..3 sets its height below the top of the visible part.
    void PaintTextLine(QPainter& painter, const QString& text, int pointSize, QColor colour, QPoint base,
                       QPoint shadow, int line);

    QWidget* m_pScrollArea = nullptr;
    QLabel* m_pLoupeLabel = nullptr;
    bool m_bNavigatorShown = false;
    QImage m_BrushImage;
    qint32 m_iFilmStripOffset = 0;
    QImage m_FilmStripImage;
    QImage m_HeatmapScaleImage;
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
    void EnablePaintMode(bool on, QCursor cursor, float brushSize, float opacity, unsigned red, unsigned green,
                         unsigned blue);
    // Texts drawn over the picture by the label; setting them repaints nothing.
    void SetRadiusText(QString text) { m_strRadiusText = text; }
    void SetDisplayText(QString text) { m_strDisplayText = text; }
    const QString& RadiusText() const { return m_strRadiusText; }
    const QString& DisplayText() const { return m_strDisplayText; }

    // --- controls
    void SetRefreshButtonEnabled(bool enabled);
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bIgnoreNextRefreshEnable = ignore; }
    bool GetRefreshButtonEnabled() const;
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool visible);
    void SetButtonIconsByState();
    void EnableShowHeatmap();
    void DisableShowHeatmap();
    void EnableShowLimits();
    void DisableShowLimits();
    float GetWeightSliderValue() const;
    float GetBrushSliderValue() const;
    float GetBrushOpacitySliderValue() const;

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
    QPushButton* DisplayQualityButton() const { return m_pDisplayQualityButton; }
    QAction* DisplayQualityAction() const { return m_pDisplayQualityAction; }
    QPushButton* ShowLimitsButton() const { return m_pShowLimitsButton; }
    QAction* ShowLimitsAction() const { return m_pShowLimitsAction; }
    QPushButton* ShowHeatmapButton() const { return m_pShowHeatmapButton; }
    QAction* ShowHeatmapAction() const { return m_pShowHeatmapAction; }
    QPushButton* AdditionalButton() const { return m_pAdditionalButton; }
    QAction* AdditionalSpacerAction() const { return m_pAdditionalSpacerAction; }
    // The tool-bar actions of the geometry and alignment group, in tool-bar order.
    const QList<QAction*>& AdditionalGroupActions() const { return m_AdditionalGroupActions; }
    QPushButton* MirrorButton() const { return m_pMirrorButton; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* RotateLeftButton() const { return m_pRotateLeftButton; }
    QPushButton* RotateRightButton() const { return m_pRotateRightButton; }
    QPushButton* AlignScrollButton() const { return m_pAlignScrollButton; }
    QPushButton* AlignRotateButton() const { return m_pAlignRotateButton; }
    QPushButton* AlignZoomButton() const { return m_pAlignZoomButton; }
    QPushButton* AlignMikroButton() const { return m_pAlignMikroButton; }
    HDRSlider* WeightSlider() const { return m_pWeightSlider; }
    QPushButton* WeightZeroButton() const { return m_pWeightZeroButton; }
    QPushButton* WeightFullButton() const { return m_pWeightFullButton; }
    HDRSlider* BrushOpacitySlider() const { return m_pBrushOpacitySlider; }
    GUI::CComboBox* BrushTypeComboBox() const { return m_pBrushTypeComboBox; }
    HDRSlider* BrushSlider() const { return m_pBrushSlider; }
    // The status row's labels: series, EXIF, position title, position, red, green,
    // blue, colour swatch.
    QLabel* StatusLabel(int i) const { return i >= 0 && i < 8 ? m_apStatusLabels[i] : nullptr; }
    // The frame's state: the preview's own background colour (true) or the theme's.
    bool IsFrameAmbient() const { return m_bAmbient; }

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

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
    void updateDisplayQuality();
    void updateShowLimits();
    void updateShowHeatmap();
    void additionalButtonToggled(bool bChecked);
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateAlignScroll();
    void updateAlignRotate();
    void updateAlignZoom();
    void updateAlignMikro();
    void brushTypeIndexChanged();
    void brushOpacitySliderValueUpdated();
    void brushSliderValueUpdated();
    void weightSliderValueUpdated();
    void weightZeroClicked();
    void weightFullClicked();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();

private slots:
    void OnDrawEnded(QVarLengthArray<QPoint> points, float brushSize, float opacity);

private:
    void CreateControls(QToolBar* imageToolBar);
    void CreatePaintControls(QToolBar* paintToolBar);
    QWidget* CreateStatusRow();
    void SetZoom(int value);

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeModeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bIgnoreNextRefreshEnable = false;
    unsigned char m_FrameColor[3] = {46, 46, 46};
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    QPushButton* m_pShowHeatmapButton = nullptr;
    QAction* m_pShowHeatmapAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalSpacer = nullptr;
    QAction* m_pAdditionalSpacerAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    QPushButton* m_pAlignScrollButton = nullptr;
    QPushButton* m_pAlignRotateButton = nullptr;
    QPushButton* m_pAlignZoomButton = nullptr;
    QPushButton* m_pAlignMikroButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    QPushButton* m_pWeightZeroButton = nullptr;
    QPushButton* m_pWeightFullButton = nullptr;
    HDRSlider* m_pBrushOpacitySlider = nullptr;
    GUI::CComboBox* m_pBrushTypeComboBox = nullptr;
    HDRSlider* m_pBrushSlider = nullptr;
    QList<QAction*> m_AdditionalGroupActions;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    QSize m_PixmapSize{-1, -1};
    bool m_bCleared = true;
    bool m_bIsHistogram = false;
    bool m_bAmbient = false;
    QLabel* m_apStatusLabels[8] = {};
    QString m_strDisplayText;
    QString m_strRadiusText;
};

extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
