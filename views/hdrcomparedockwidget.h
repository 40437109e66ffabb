#pragma once
// The compare dock: two states of the work in one view, split by a straight divider
// that turns into four orientations and follows clicks and drags, with a luminance
// bar below whose two handles choose the luminance levels hatched in both pictures.
//
// Which pictures are compared follows the main window's post-processing mode: the
// master exposure against the HDR image in the exposure-series stage, the HDR image
// against the post-processed result in the post-processing stage. The pictures are
// painted by the core's compare renderers (core/MP_calc_compareview.h); the dock
// owns the controls, the divider geometry and the handles.
//
// CCompareDockWidget  the dock with its buttons, the image label and the luminance bar
// CCompareLabel       the image view; its CCompareDivider keeps the divider's geometry
// CLuminanceLabel     the luminance bar with its two CLuminanceHandles
//
// GUI thread only.

#include "gui/GUI_BaseLabel.h"
#include "gui/foundation_buffers.h"
#include "gui/foundation_math.h"

#include <QDockWidget>
#include <QLine>
#include <QLineF>
#include <QPoint>
#include <QString>

class QButtonGroup;
class QPainter;
class QPushButton;
class CLuminanceLabel;

// The window.ini key of the compare dock's action (read and written by the main
// window's window state).
extern const char* const pcCOMPARE_WINDOW_CHECKED_ID;

// What the dock needs of the main window (installed by it; tests install stand-ins).
class CCompareDockHost
{
public:
    virtual ~CCompareDockHost();
    // The post-processing action is checked: HDR image against the post-processed
    // result; otherwise master exposure against the HDR image.
    virtual bool IsPostProcessingMode() = 0;
    // The effect dock is visible (the title's mode text).
    virtual bool IsPostProcessingDockVisible() = 0;
    // The current RGB48 pictures with their sizes, null when there is none.
    virtual unsigned short* GetActualMasterBuffer(int* width, int* height) = 0;
    virtual unsigned short* GetActualHDRBuffer(int* width, int* height) = 0;
    virtual unsigned short* GetActualPPBuffer(int* width, int* height) = 0;
    // The preferences' switch "HDR-Gamma in der Bildanzeige".
    virtual bool DisplayGammaView() = 0;
};

// The divider of the image view: where it lies along its rail (0..1) inside the
// pixels of the label that show the picture, and its hover and drag state.
class CCompareDivider
{
public:
    enum EOrientation { eNONE = 0, eVERTICAL = 1, eHORIZONTAL = 2, eDIAGONAL1 = 3, eDIAGONAL2 = 4 };

    CCompareDivider();

    // Not hovered or active, offset (0, 0), position 0, orientation none, frame empty.
    void Clear();
    // A new orientation puts the divider in the middle of its rail.
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return m_eOrientation; }
    void SetPosition(float position) { m_Position = position; }
    float GetPosition() const { return m_Position.Get(); }
    // The fitted picture in label pixels (right and bottom exclusive); 9 pixels or
    // less in either direction leave the frame empty and the divider unavailable.
    void SetImageFrame(const Helper::SRangedRect<int>& rect);
    // Left, top, right and bottom are the first and last picture column and row.
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_ImageFrame; }
    bool IsAvailable() const { return !m_ImageFrame.IsEmpty(); }
    bool IsHovered() const { return m_bHover; }
    bool IsActive() const { return m_bActive; }

    // The orientation's line through the frame's middle (zero when unavailable).
    QLineF GetDividerBase() const;
    // The frame's extent across the divider.
    float GetDividerRailLen() const;
    // The divider's ends in label pixels, clipped to the frame (zero when unavailable).
    QLine GetDividerPoints() const;
    // The ends relative to the frame, 0..1 (zero when unavailable).
    void GetDividerPointsRel(Helper::SRangedPointRel* start, Helper::SRangedPointRel* end) const;
    // Signed distance of p from the divider, negative on the side the rail runs to;
    // the largest float when the divider has no length.
    float GetDistance(const QPoint& p) const;
    bool IsHittingDivider(const QPoint& p) const;
    bool IsHittingFrame(const QPoint& p) const;
    QPoint GetDividerCenterPos() const;

    // The image label's mouse events (only while available).
    void OnMouseMove(const QPoint& p, bool noButtonPressed);
    void OnMousePress(const QPoint& p, Qt::MouseButton button);
    void OnMouseRelease(const QPoint& p, Qt::MouseButton button);
    void OnLeave();
    void OnPaint(QPainter& painter) const;

private:
    // Starts a drag when the divider is active or hovered.
    bool Activate(const QPoint& p);
    void UpdateHover(const QPoint& p);
    // Slides both ends of the line along it onto the frame.
    QLine ClipToRect(const QLine& line) const;
    void DrawDivider(QPainter& painter, const QLine& line) const;

    bool m_bHover = false;
    bool m_bActive = false;
    EOrientation m_eOrientation = eNONE;
    QPoint m_DragOffset;
    Helper::SRangedValueRel m_Position;
    Helper::SRangedRect<int> m_ImageFrame;
};

// The image view of the compare dock.
class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent);
    ~CCompareLabel() override;

    // Renders both pictures in marking mode `mode` (0 off, 1..3), with the sides
    // exchanged by `flip`, in grey with `grey`, marking the levels between the
    // luminance label's handles. Missing pictures or pictures of different sizes
    // leave the view as it is.
    void Update(unsigned mode, bool flip, bool grey, const CLuminanceLabel* luminance);

    CCompareDivider& Divider() { return *m_pDivider; }
    const CCompareDivider& Divider() const { return *m_pDivider; }

    // The two pictures of the current mode and their gamma flags.
    static unsigned short* GetLeftBuffer(int* width, int* height);
    static unsigned short* GetRightBuffer(int* width, int* height);
    static bool GetLeftShowGamma();
    static bool GetRightShowGamma();

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasValidPixmap() const;

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    CCompareDivider* m_pDivider;
};

// One handle of the luminance bar: its place 0..1 of the gradient's width.
class CLuminanceHandle
{
public:
    explicit CLuminanceHandle(CLuminanceLabel* label) : m_pLabel(label) {}

    // Not hovered or active, offset 0.
    void Clear();
    void SetPos(float position) { m_Position = position; }
    float GetPos() const { return m_Position.Get(); }
    // The handle's column in label pixels.
    int GetPixelPos() const;
    bool IsHitting(int x) const;
    void Paint(QPainter& painter) const;

    bool m_bHover = false;
    bool m_bActive = false;
    // Pixels: handle position minus pointer x at the start of a drag.
    int m_iDragOffset = 0;

private:
    CLuminanceLabel* m_pLabel;
    Helper::SRangedValueRel m_Position;
};

// The luminance bar: a grey ramp with the marked levels hatched, two reference lines
// at the default handle places and the two handles with their grips below.
class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static const float fHANDLE_OFFSET;
    static const float fHANDLE_MIN_DIST_REL;
    static const float pfHANDLE_DEFAULT_POS[2];

    explicit CLuminanceLabel(QWidget* parent);
    ~CLuminanceLabel() override;

    // Both handles cleared and placed at their defaults.
    void Reset();
    // Renders the bar for marking mode `mode`.
    void Update(unsigned mode);

    // Handle 0 is the low one, 1 the high one. Setting one pushes the other so that
    // they stay fHANDLE_MIN_DIST_REL apart.
    void SetHandlePos(int index, float value);
    float GetPosRel(int index) const;
    const CLuminanceHandle& Handle(int index) const { return *m_pHandles[index & 1]; }

    // The gradient: x 4 .. width - 5, y 1 .. height - 12, inclusive.
    QRect GetGradientRect() const;
    // x in the gradient as 0..1.
    float GetXPosRel(int x) const;
    // The column of a relative position.
    int GetPos(float rel) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasValidPixmap() const;

    CLuminanceHandle* m_pHandles[2];
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    // The main window's way to its pictures and switches (null: no pictures).
    static void SetHost(CCompareDockHost* host);
    static CCompareDockHost* Host();

    // Runs the update cycle when the dock is visible; false (and nothing done) when hidden.
    bool Refresh();
    // Divider, handles and switches back to their initial state.
    void Reset();
    // Docked: fixed 312 x 312; floating: at least that. adjustSize() when `adjust`.
    void SetDefaultSizing(bool adjust);

    CCompareLabel* ImageLabel() const { return m_pImageLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* OrientationButton(int index) const { return m_pOrientationButtons[index & 3]; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* LuminanceSwitch() const { return m_pLuminanceSwitch; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }
    bool IsFlipped() const { return m_bFlip; }
    bool IsLuminanceEnabled() const { return m_bLuminanceEnabled; }
    unsigned LuminanceModeIndex() const { return m_uiLuminanceModeIndex; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int id);
    void OnFlipSide(bool flip);
    void OnLuminanceEnable(bool enable);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Update();
    void UpdateTitle();
    void EnableControls();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();
    void SetFixedSize(int width, int height);
    void SetDynamicSize(int width, int height);

    bool m_bFlip = false;
    bool m_bLuminanceEnabled = false;
    unsigned m_uiLuminanceModeIndex = 0;
    QString m_sName;
    CCompareLabel* m_pImageLabel = nullptr;
    QPushButton* m_pOrientationButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceSwitch = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
