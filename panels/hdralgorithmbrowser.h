#pragma once
// HDRAlgorithmBrowser: the modal "Varianten-Browser". It shows up to 512 small
// 8-bit RGB variants of the current picture side by side in a zoomable, pannable
// grid, frames the variant in use as reference and hands back the one the user
// double-clicks. The variant generators of the effect panel fill it, run it with
// exec() and read the result index; the main window owns the one browser and
// reuses it for every generation. A timer redraws the grid; every redraw eases
// the view towards its target zoom and centre and lets new images grow in, at a
// frame interval measured on the machine when the window is shown.
//
// The browser draws into a surface of its own, never into the core's scratch
// buffer, so that a kernel run on another thread cannot overwrite what it shows.
// GUI thread only.

#include "gui/hdrdialogs.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QScrollArea>
#include <QString>

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;

// The view of the browser: turns mouse and wheel input into the four signals the
// browser follows (drag, zoom, click, double click).
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent);
    ~algorithmviewQScrollArea() override;

    QPoint m_LastPos;
    QPoint m_PreviousPos;
    QPoint m_PressPos;
    bool m_bLeftButtonDown = false;
    bool m_bRightButtonDown = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The picture of the view: its pixmap stretched over the whole label.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent);
    ~algorithmviewQLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The clock the browser measures its frame interval with (the core's clock by
// default); tests install a clock of their own.
class HDRAlgorithmBrowserClock
{
public:
    virtual ~HDRAlgorithmBrowserClock();
    // Milliseconds of some fixed origin, and the milliseconds since a value of Now().
    virtual double Now();
    virtual double Since(double start);

    static HDRAlgorithmBrowserClock* Get();
    // Installs the clock (null restores the core's clock); returns the previous one.
    static HDRAlgorithmBrowserClock* Install(HDRAlgorithmBrowserClock* clock);
};

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int MaxImages = 512;
    enum EShortcut { eZoomIn = 0, eZoomOut, eMoveLeft, eMoveRight, eMoveUp, eMoveDown, eToStart, eToCenter,
                     eSelect, eShortcutCount };

    explicit HDRAlgorithmBrowser(QWidget* parent);
    ~HDRAlgorithmBrowser() override;

    // Stores a borrowed 8-bit RGB image (rows of 3 x width bytes) at a slot and lets
    // it grow in anew; a null image or a slot outside 0..511 is ignored.
    void SetImageBufferPointer(unsigned char* image, int index, int width, int height);
    // Empties every slot, so that a generation never shows an image of an earlier one.
    void ClearImageBufferPointers();
    void CreateShortcuts(CShortcutHelper* helper);

    // The grid of a number of images: the landscape or the portrait table.
    static void GridForCount(int count, bool portrait, int* columns, int* rows);
    // The drawing surface of the last redraw (view width x view height).
    const QImage& Surface() const { return m_Surface; }
    algorithmviewQScrollArea* View() const { return m_pView; }
    algorithmviewQLabel* Label() const { return m_pLabel; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    QTimer* RedrawTimer() const { return m_pTimer; }
    QShortcut* Shortcut(EShortcut which) const { return m_pShortcuts[which]; }
    // The cell that showed the reference in its place in the last redraw (right
    // button held over it), -1 for none.
    int ReferenceShownInCell() const { return m_iReferenceShownIn; }

    // --- state, in the order the browser's design lists it
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iGridColumns = 1;
    int m_iGridRows = 1;
    float m_fFrameInterval = 1.0f;
    int m_iImageCount = 0;
    unsigned char* m_pImages[MaxImages] = {};
    int m_iImageWidths[MaxImages] = {};
    int m_iImageHeights[MaxImages] = {};
    float m_fGrowIn[MaxImages] = {};
    int m_iHoveredIndex = -1;
    int m_iResultIndex = -1;
    int m_iReferenceIndex = 0;
    QList<QString> m_Captions;
    float m_fTargetZoom = 1.0f;
    float m_fTargetCenterX = 0.5f;
    float m_fTargetCenterY = 0.5f;
    float m_fZoom = 1.0f;
    float m_fCenterX = 0.5f;
    float m_fCenterY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f;
    float m_fMarginY = 0.1f;

public slots:
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();

    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void exitClicked();
    void CloseControlled();
    void done(int r) override;
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    float ZoomStep() const;
    void ZoomBy(float delta);
    void MoveCenterBy(float dx, float dy);
    bool ValidImage(int index) const;
    void DrawCaption(class QPainter& painter, const QString& caption, int cx, int cy, int drawnWidth,
                     int drawnHeight, bool hovered, bool referenceShown);

    QShortcut* m_pShortcuts[eShortcutCount] = {};
    algorithmviewQScrollArea* m_pView = nullptr;
    algorithmviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTimer* m_pTimer = nullptr;
    QImage m_Surface;
    int m_iReferenceShownIn = -1;
};
