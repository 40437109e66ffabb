// The compare dock, its image view with the divider and its luminance bar.

#include "views/hdrcomparedockwidget.h"

#include "core/MP_calc_compareview.h"
#include "core/MP_calc_settings.h"
#include "gui/foundation_draw.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrtooltip.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>
#include <cstdlib>

const char* const pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";

namespace {

// The one host shared by every compare view, set through SetHost and read through Host(). While it
// is null, the buffers come back empty, gamma is off and the title names the exposure series.
CCompareDockHost* s_pCompareHost = nullptr;

// Falls back to an empty icon when the theme has no icon of that name.
QIcon CompareIcon(const char* name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

// Hover drawing uses the next variant up, so variants 0 to 2 are the ones in use.
QColor LineColor(int variant) { return QColor(QRgb(unsigned(MP_UI_GetLineColor(variant)))); }

// Halves rounded up: the centre of two pixel coordinates.
int CompareMidpoint(int a, int b) { return int(std::floor((double(a) + double(b)) / 2.0 + 0.5)); }

// A picture of w x h words shown as the label's pixmap. The renderers write alpha
// 255, so the words are the same premultiplied or not; taken as premultiplied the
// pixmap is made by one copy, without a conversion pass on every drag step.
void SetBufferPixmap(QLabel* label, unsigned int* buffer, int width, int height)
{
    // The QImage only borrows the buffer, with a stride of four bytes per pixel. The buffer must
    // therefore stay alive until the pixmap has been made.
    QImage image(reinterpret_cast<uchar*>(buffer), width, height, 4 * width, QImage::Format_ARGB32_Premultiplied);
    HDRPixmapCreator creator(&image);
    label->setPixmap(creator.m_Pixmap);
}

} // namespace

CCompareDockHost::~CCompareDockHost() = default;

// --- the divider ------------------------------------------------------------------------------------

CCompareDivider::CCompareDivider() { Clear(); }

// The frame's range spans all of int, so later frame coordinates are not limited by it. The frame
// itself is then emptied and the orientation set to none.
void CCompareDivider::Clear()
{
    m_bHover = false;
    m_bActive = false;
    m_eOrientation = eNONE;
    m_DragOffset = QPoint(0, 0);
    m_Position = 0.0f;
    m_ImageFrame.SetRange(Helper::SRange<int>(INT_MIN, INT_MAX), Helper::SRange<int>(INT_MIN, INT_MAX));
    m_ImageFrame.Clr();
}

void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    // Each change of orientation recentres the divider.
    m_Position = 0.5f;
}

void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int>& rect)
{
    m_ImageFrame.Clr();
    // A rectangle of 9 pixels or less on either side leaves the frame empty. Otherwise the right
    // and bottom are stored one lower, and ClipToRect, IsHittingFrame and OnPaint use them as
    // inclusive bounds.
    if (rect.Width() <= 9 || rect.Height() <= 9)
        return;
    m_ImageFrame.Set(rect.Left(), rect.Top(), rect.Right() - 1, rect.Bottom() - 1);
}

// Gives the divider's line at its middle position. The vertical one runs down through the
// horizontal centre. Diagonal1 runs from top-right to bottom-left and diagonal2 from top-left to
// bottom-right.
QLineF CCompareDivider::GetDividerBase() const
{
    if (!IsAvailable())
        return QLineF();
    const float l = float(m_ImageFrame.Left()), t = float(m_ImageFrame.Top());
    const float r = float(m_ImageFrame.Right()), b = float(m_ImageFrame.Bottom());
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVERTICAL:
        return QLineF(l + w * 0.5f, t, l + w * 0.5f, b);
    case eHORIZONTAL:
        return QLineF(l, t + h * 0.5f, r, t + h * 0.5f);
    case eDIAGONAL1:
        return QLineF(r, t, l, b);
    case eDIAGONAL2:
        return QLineF(l, t, r, b);
    default:
        return QLineF();
    }
}

// Gives how far the divider travels across its own direction. For a diagonal this is twice the
// distance from a corner to the diagonal. Example: w = 300, h = 400 gives 2 * 120000 / 500 = 480.
float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable())
        return 0.0f;
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVERTICAL:
        return w;
    case eHORIZONTAL:
        return h;
    case eDIAGONAL1:
    case eDIAGONAL2:
        return w > 0.0f && h > 0.0f ? 2.0f * w * h / std::sqrt(w * w + h * h) : 0.0f;
    default:
        return 0.0f;
    }
}

// Moves the base line along a rail that runs through its middle at a right angle. For a vertical
// base, dx = 0, so the rail unit is (1, 0): along = 0 is the left edge and along = rail is the
// right edge. Example: a 300 px wide frame at position 0.5 gives along = 150, the centre. At
// position 0, along is clamped up to the margin, 10.
QLine CCompareDivider::GetDividerPoints() const
{
    const float rail = GetDividerRailLen();
    if (!IsAvailable() || m_eOrientation == eNONE)
        return QLine();
    const QLineF base = GetDividerBase();
    const double mx = (base.x1() + base.x2()) / 2.0, my = (base.y1() + base.y2()) / 2.0;
    const double dx = base.x2() - base.x1(), dy = base.y2() - base.y1();
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0)
        return QLine();
    // The rail runs through the middle, across the base line.
    const double ux = dy / len, uy = -dx / len;
    const double sx = mx - ux * double(rail) / 2.0, sy = my - uy * double(rail) / 2.0;
    // The divider keeps 20 pixels from the rail's ends on diagonals and 10 otherwise. A rail no
    // longer than twice the margin pins it to the middle.
    const float margin = m_eOrientation == eDIAGONAL1 || m_eOrientation == eDIAGONAL2 ? 20.0f : 10.0f;
    float along = rail / 2.0f;
    if (rail > 2.0f * margin)
        along = Helper::MathClamp(m_Position.Get() * rail, margin, Helper::MathMax(rail - margin, margin));
    const double px = sx + ux * double(along), py = sy + uy * double(along);
    const double ox = px - mx, oy = py - my;
    const QLine moved(Helper::MathRound(float(base.x1() + ox)), Helper::MathRound(float(base.y1() + oy)),
                      Helper::MathRound(float(base.x2() + ox)), Helper::MathRound(float(base.y2() + oy)));
    // A shifted diagonal reaches past the frame's corners, so its ends are pulled back inside.
    return ClipToRect(moved);
}

// Slides each endpoint into the frame along the line's own slope, one edge at a time. Example:
// with l = 0 and slope 1, the point (-10, 0) becomes (0, 10). A slope of zero only moves the
// coordinate that is out of range.
QLine CCompareDivider::ClipToRect(const QLine& line) const
{
    const int l = m_ImageFrame.Left(), t = m_ImageFrame.Top(), r = m_ImageFrame.Right(), b = m_ImageFrame.Bottom();
    const int dX = line.x2() - line.x1(), dY = line.y2() - line.y1();
    const float yPerX = dX != 0 ? float(dY) / float(dX) : 0.0f;
    const float xPerY = dY != 0 ? float(dX) / float(dY) : 0.0f;
    auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        if (x < l) {
            y -= int(float(x - l) * yPerX);
            x = l;
        }
        if (y < t) {
            x -= int(float(y - t) * xPerY);
            y = t;
        }
        if (x > r) {
            y -= int(float(x - r) * yPerX);
            x = r;
        }
        if (y > b) {
            x -= int(float(y - b) * xPerY);
            y = b;
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

// Expresses the endpoints as fractions of the frame. Example: with frame left 10 and width 200, x
// = 110 becomes 0.5. These fractions are what the renderer receives in CCompareLabel::Update.
void CCompareDivider::GetDividerPointsRel(Helper::SRangedPointRel* start, Helper::SRangedPointRel* end) const
{
    start->Clr();
    end->Clr();
    if (!IsAvailable())
        return;
    const QLine d = GetDividerPoints();
    const float l = float(m_ImageFrame.Left()), t = float(m_ImageFrame.Top());
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    start->Set((float(d.x1()) - l) / w, (float(d.y1()) - t) / h);
    end->Set((float(d.x2()) - l) / w, (float(d.y2()) - t) / h);
}

// Returns the signed perpendicular distance from the divider, found as a cross product over the
// line length. FLT_MAX means the divider has shrunk to a point. Example: for a divider from
// (100,0) to (100,50), the point (110,20) gives -500 / 50 = -10, so points to the right come out
// negative.
float CCompareDivider::GetDistance(const QPoint& p) const
{
    const QLine d = GetDividerPoints();
    const float x1 = float(d.x1()), y1 = float(d.y1()), x2 = float(d.x2()), y2 = float(d.y2());
    const float len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len == 0.0f)
        return FLT_MAX;
    return ((y1 - float(p.y())) * (x1 - x2) - (y1 - y2) * (x1 - float(p.x()))) / len;
}

bool CCompareDivider::IsHittingDivider(const QPoint& p) const
{
    const float distance = GetDistance(p);
    // The distance is truncated first, so anything under 13 pixels on either side counts as a hit.
    return distance != FLT_MAX && std::fabs(std::trunc(distance)) <= 12.0f;
}

bool CCompareDivider::IsHittingFrame(const QPoint& p) const
{
    return IsAvailable() && m_ImageFrame.Left() <= p.x() && p.x() <= m_ImageFrame.Right() &&
           m_ImageFrame.Top() <= p.y() && p.y() <= m_ImageFrame.Bottom();
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine d = GetDividerPoints();
    return QPoint(CompareMidpoint(d.x1(), d.x2()), CompareMidpoint(d.y1(), d.y2()));
}

// Only succeeds while the pointer hovers over the divider or a drag is already running. It stores
// the pointer's offset from the divider centre, so the grabbed point stays under the pointer.
bool CCompareDivider::Activate(const QPoint& p)
{
    if (!m_bActive && !m_bHover)
        return false;
    m_DragOffset = p - GetDividerCenterPos();
    m_bActive = true;
    return true;
}

void CCompareDivider::UpdateHover(const QPoint& p) { m_bHover = IsHittingFrame(p) && IsHittingDivider(p); }

// While dragging, the position moves by the grab point's distance from the divider, taken as a
// share of the rail. Example: on a 300 px rail, a grab point 30 px right of the divider (distance
// -30) adds 0.1. No clamp is applied here; GetDividerPoints keeps the drawn line inside the
// margins. Without a drag, only a pointer with no button held updates the hover.
void CCompareDivider::OnMouseMove(const QPoint& p, bool noButtonPressed)
{
    if (!IsAvailable())
        return;
    const float rail = GetDividerRailLen();
    if (m_bActive) {
        if (rail > 0.0f)
            m_Position = m_Position.Get() - GetDistance(p - m_DragOffset) / rail;
    } else if (noButtonPressed) {
        UpdateHover(p);
    }
}

void CCompareDivider::OnMousePress(const QPoint& p, Qt::MouseButton button)
{
    if (!IsAvailable() || !GUI::IsActionButton(button) || !IsHittingFrame(p))
        return;
    if (Activate(p))
        return;
    // A press away from the divider: it jumps to the pointer and the drag goes on from there.
    const float rail = GetDividerRailLen();
    if (rail > 0.0f)
        m_Position = m_Position.Get() - GetDistance(p) / rail;
    UpdateHover(p);
    Activate(p);
}

void CCompareDivider::OnMouseRelease(const QPoint& p, Qt::MouseButton button)
{
    if (!IsAvailable() || !GUI::IsActionButton(button))
        return;
    m_bHover = false;
    m_bActive = false;
    m_DragOffset = QPoint(0, 0);
    // Recomputing the hover straight away keeps the highlight when the button is released over the
    // divider.
    UpdateHover(p);
}

void CCompareDivider::OnLeave()
{
    if (!IsAvailable())
        return;
    m_bHover = false;
    m_bActive = false;
    m_DragOffset = QPoint(0, 0);
}

// Draws a 3 px line in one colour with a 1 px line of the next variant on top. Hovering raises
// both variants by one.
void CCompareDivider::DrawDivider(QPainter& painter, const QLine& line) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor(m_bHover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(LineColor(m_bHover ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

void CCompareDivider::OnPaint(QPainter& painter) const
{
    if (!IsAvailable())
        return;
    const int l = m_ImageFrame.Left(), t = m_ImageFrame.Top(), r = m_ImageFrame.Right(), b = m_ImageFrame.Bottom();
    painter.save();
    // Clipping to the frame keeps the antialiased divider and the outline off the area around the
    // picture.
    painter.setClipRect(QRect(QPoint(l, t), QPoint(r, b)));
    DrawDivider(painter, GetDividerPoints());
    // The frame: an inner line in colour 0 and the outermost picture pixels in colour 1.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(LineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
    painter.setPen(QPen(LineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    painter.restore();
}

// --- the image view ---------------------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pDivider(new CCompareDivider) {}

// The label owns the divider, which is created in the constructor.
CCompareLabel::~CCompareLabel() { delete m_pDivider; }

// Outside post-processing mode the view compares the master buffer (left) with the HDR buffer
// (right). In post-processing mode it compares the HDR buffer with the post-processed one. The
// sizes are zeroed first, so callers see 0 x 0 when there is no host.
unsigned short* CCompareLabel::GetLeftBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    CCompareDockHost* host = CCompareDockWidget::Host();
    if (!host)
        return nullptr;
    return host->IsPostProcessingMode() ? host->GetActualHDRBuffer(width, height)
                                        : host->GetActualMasterBuffer(width, height);
}

unsigned short* CCompareLabel::GetRightBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    CCompareDockHost* host = CCompareDockWidget::Host();
    if (!host)
        return nullptr;
    return host->IsPostProcessingMode() ? host->GetActualPPBuffer(width, height)
                                        : host->GetActualHDRBuffer(width, height);
}

bool CCompareLabel::GetLeftShowGamma()
{
    CCompareDockHost* host = CCompareDockWidget::Host();
    return host && host->DisplayGammaView();
}

bool CCompareLabel::GetRightShowGamma()
{
    // The post-processed picture is already a display picture: it never gets the gamma.
    CCompareDockHost* host = CCompareDockWidget::Host();
    return host && !host->IsPostProcessingMode() && host->DisplayGammaView();
}

// Re-renders the view only when both buffers exist and have the same non-zero size; otherwise the
// old pixmap stays. The frame must be set before the divider's relative endpoints are read,
// because those endpoints are measured against it. A mode of 0 turns luminance marking off, and
// the final argument is the inverse of grey.
void CCompareLabel::Update(unsigned mode, bool flip, bool grey, const CLuminanceLabel* luminance)
{
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const unsigned short* first = GetLeftBuffer(&w1, &h1);
    const unsigned short* second = GetRightBuffer(&w2, &h2);
    if (!first || !second || w1 != w2 || h1 != h2 || w1 <= 0 || h1 <= 0)
        return;
    const int w = contentsRect().width(), h = contentsRect().height();
    if (w <= 0 || h <= 0)
        return;

    Helper::SRangedRectRel fit;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    // The calculation returns the picture's placement inside the view as fractions, and
    // CombineRects turns them into the pixel frame.
    MP_UI_previewCompareViewCalcValues(w, h, w1, h1, &left, &top, &right, &bottom);
    fit.Set(left, top, right, bottom);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(0, w), Helper::SRange<int>(0, h));
    view.Set(0, 0, w, h);
    m_pDivider->SetImageFrame(Helper::CombineRects(view, fit));

    // One 32-bit word per view pixel, matching the w x h picture that SetBufferPixmap wraps.
    m_Buffer.Create(size_t(w) * size_t(h));
    Helper::SRangedPointRel start, end;
    m_pDivider->GetDividerPointsRel(&start, &end);
    // Without a bar, the thresholds are the handles' default positions.
    const float lo = luminance ? luminance->GetPosRel(0) : CLuminanceLabel::pfHANDLE_DEFAULT_POS[0];
    const float hi = luminance ? luminance->GetPosRel(1) : CLuminanceLabel::pfHANDLE_DEFAULT_POS[1];
    MP_UI_previewCompareViewLumMode(w, h, m_Buffer.Data(), w1, h1, first, start.X(), start.Y(), end.X(), end.Y(), lo,
                                    hi, second, GetLeftShowGamma(), GetRightShowGamma(), flip, int(mode), !grey);
    SetBufferPixmap(this, m_Buffer.Data(), w, h);
}

bool CCompareLabel::HasValidPixmap() const
{
    const QPixmap shown = pixmap();
    return GUI::IsPixmapValid(&shown);
}

// Presses reach the divider only while a picture is shown. SigUpdate is emitted in every case, and
// the dock connects it to Update, so each mouse event re-renders the view.
void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasValidPixmap())
        m_pDivider->OnMousePress(event->position().toPoint(), event->button());
    emit SigUpdate();
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasValidPixmap())
        m_pDivider->OnMouseRelease(event->position().toPoint(), event->button());
    emit SigUpdate();
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasValidPixmap())
        m_pDivider->OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
    emit SigUpdate();
}

void CCompareLabel::leaveEvent(QEvent* event)
{
    (void)event;
    if (HasValidPixmap())
        m_pDivider->OnLeave();
    emit SigUpdate();
}

// The picture replaces the background in Source mode. The divider is then drawn with SourceOver so
// its antialiased edges blend.
void CCompareLabel::paintEvent(QPaintEvent* event)
{
    (void)event;
    const QPixmap shown = pixmap();
    if (!GUI::IsPixmapValid(&shown))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, shown);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pDivider->OnPaint(painter);
}

// --- the luminance bar ------------------------------------------------------------------------------

const float CLuminanceLabel::fHANDLE_OFFSET = 1.0f / 22.0f;
// The smallest relative gap kept between the two handles.
const float CLuminanceLabel::fHANDLE_MIN_DIST_REL = 0.05f;
// The handles' starting points, 1/22 and 21/22 of the gradient width.
const float CLuminanceLabel::pfHANDLE_DEFAULT_POS[2] = {1.0f / 22.0f, 21.0f / 22.0f};

void CLuminanceHandle::Clear()
{
    m_bHover = false;
    m_bActive = false;
    m_iDragOffset = 0;
}

int CLuminanceHandle::GetPixelPos() const { return m_pLabel->GetPos(m_Position.Get()); }

// A handle is hit within 8 pixels on either side of its line.
bool CLuminanceHandle::IsHitting(int x) const { return std::abs(x - GetPixelPos()) <= 8; }

// Draws a red line over the full gradient height, brighter on hover, and an 8 x 8 triangular grip
// below the gradient. The polygon fills the grip and the three lines redraw its outline.
void CLuminanceHandle::Paint(QPainter& painter) const
{
    const QRect g = m_pLabel->GetGradientRect();
    const int x = GetPixelPos();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_bHover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(x, g.top(), x, g.bottom());
    // The grip: a triangle with its apex on the gradient's bottom.
    const QPointF apex(x, g.bottom()), left(x - 4, g.bottom() + 8), right(x + 4, g.bottom() + 8);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor(m_bHover ? 1 : 0), 1, Qt::SolidLine));
    painter.setBrush(LineColor(m_bHover ? 2 : 1));
    const QPointF triangle[3] = {apex, left, right};
    painter.drawPolygon(triangle, 3);
    painter.drawLine(apex, left);
    painter.drawLine(left, right);
    painter.drawLine(right, apex);
}

// The two handles are owned by the label and deleted in its destructor.
CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_pHandles[0] = new CLuminanceHandle(this);
    m_pHandles[1] = new CLuminanceHandle(this);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel()
{
    delete m_pHandles[0];
    delete m_pHandles[1];
}

void CLuminanceLabel::Reset()
{
    for (int i = 0; i < 2; ++i) {
        m_pHandles[i]->Clear();
        m_pHandles[i]->SetPos(pfHANDLE_DEFAULT_POS[i]);
    }
}

// Pushes the other handle away so the two stay at least 0.05 apart. Example: with handle 1 at 0.3,
// moving handle 0 to 0.4 moves handle 1 to 0.45.
void CLuminanceLabel::SetHandlePos(int index, float value)
{
    const float v = Helper::MathClamp(value, 0.0f, 1.0f);
    if (index == 0) {
        m_pHandles[0]->SetPos(v);
        m_pHandles[1]->SetPos(Helper::MathClamp(m_pHandles[1]->GetPos(), v + fHANDLE_MIN_DIST_REL, 1.0f));
    } else {
        m_pHandles[1]->SetPos(v);
        m_pHandles[0]->SetPos(Helper::MathClamp(m_pHandles[0]->GetPos(), 0.0f, v - fHANDLE_MIN_DIST_REL));
    }
}

// Masking with 1 maps any index onto the two handles; odd indices give handle 1.
float CLuminanceLabel::GetPosRel(int index) const { return m_pHandles[index & 1]->GetPos(); }

// Insets of 4 pixels left and right and 1 pixel at the top, with 12 pixels at the bottom kept for
// the grips. The rectangle is width - 8 by height - 12, the size Update renders.
QRect CLuminanceLabel::GetGradientRect() const { return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12)); }

// Example: at width 208 the gradient spans x = 4..203 over 200 pixels, so x = 104 gives 0.5. The
// largest value reached is 199 / 200.
float CLuminanceLabel::GetXPosRel(int x) const
{
    const QRect g = GetGradientRect();
    const int gw = width() - 8;
    const int clamped = Helper::MathClamp(x, g.left(), g.right());
    return gw > 0 ? float(clamped - g.left()) / float(gw) : 0.0f;
}

// Does the inverse of GetXPosRel, rounded. Example: at width 208, rel 1 gives 204, which is
// clamped to 203.
int CLuminanceLabel::GetPos(float rel) const
{
    const QRect g = GetGradientRect();
    const int gw = width() - 8;
    return Helper::MathClamp(Helper::MathRound(float(g.left()) + float(gw) * rel), g.left(), g.right());
}

void CLuminanceLabel::Update(unsigned mode)
{
    const int gw = width() - 8, gh = height() - 12;
    if (gw <= 0 || gh <= 0)
        return;
    m_Buffer.Create(size_t(gw) * size_t(gh));
    // The pixmap is replaced only when the renderer returns non-zero; otherwise the previous
    // gradient stays.
    if (MP_UI_previewCompareViewBarLumMode(gw, gh, m_Buffer.Data(), int(mode), 2, GetPosRel(0), GetPosRel(1)) != 0)
        SetBufferPixmap(this, m_Buffer.Data(), gw, gh);
}

bool CLuminanceLabel::HasValidPixmap() const
{
    const QPixmap shown = pixmap();
    return GUI::IsPixmapValid(&shown);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    if (!HasValidPixmap())
        return;
    const int x = event->position().toPoint().x();
    // Every hovered handle starts a drag and keeps its offset from the pointer. Both can start if
    // they lie within 8 pixels of the pointer.
    for (CLuminanceHandle* handle : m_pHandles) {
        if (handle->m_bHover && GUI::IsActionButton(event->button())) {
            handle->m_bActive = true;
            handle->m_iDragOffset = handle->GetPixelPos() - x;
        }
    }
    emit SigUpdate();
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!HasValidPixmap())
        return;
    if (GUI::IsActionButton(event->button())) {
        const int x = event->position().toPoint().x();
        for (CLuminanceHandle* handle : m_pHandles) {
            handle->Clear();
            handle->m_bHover = handle->IsHitting(x);
        }
    }
    emit SigUpdate();
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    (void)event;
    if (!HasValidPixmap())
        return;
    // Handle 0 is checked first. Only the first hovered handle goes back to its default, which may
    // push the other one.
    for (int i = 0; i < 2; ++i) {
        if (m_pHandles[i]->m_bHover) {
            SetHandlePos(i, pfHANDLE_DEFAULT_POS[i]);
            emit SigUpdate();
            return;
        }
    }
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!HasValidPixmap())
        return;
    const int x = event->position().toPoint().x();
    // Handle 0 wins when both are active. The limits of 0.95 for handle 0 and 0.05 for handle 1
    // leave room for the enforced gap inside 0..1.
    if (m_pHandles[0]->m_bActive) {
        const float rel = GetXPosRel(x + m_pHandles[0]->m_iDragOffset);
        SetHandlePos(0, Helper::MathClamp(rel, 0.0f, 1.0f - fHANDLE_MIN_DIST_REL));
    } else if (m_pHandles[1]->m_bActive) {
        const float rel = GetXPosRel(x + m_pHandles[1]->m_iDragOffset);
        SetHandlePos(1, Helper::MathClamp(rel, fHANDLE_MIN_DIST_REL, 1.0f));
    } else if (event->buttons() == Qt::NoButton) {
        for (CLuminanceHandle* handle : m_pHandles)
            handle->m_bHover = handle->IsHitting(x);
    }
    emit SigUpdate();
}

void CLuminanceLabel::leaveEvent(QEvent* event)
{
    (void)event;
    if (!HasValidPixmap())
        return;
    for (CLuminanceHandle* handle : m_pHandles)
        handle->Clear();
    emit SigUpdate();
}

void CLuminanceLabel::paintEvent(QPaintEvent* event)
{
    (void)event;
    const QPixmap shown = pixmap();
    if (!GUI::IsPixmapValid(&shown))
        return;
    const QRect g = GetGradientRect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The gradient rendered at gw x gh fills the gradient rectangle, and the markers, border and
    // handles are drawn over it.
    painter.drawPixmap(g, shown);
    const bool enabled = isEnabled();
    if (enabled) {
        // Where the handles' defaults lie.
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        painter.drawLine(GetPos(pfHANDLE_DEFAULT_POS[0]), g.top(), GetPos(pfHANDLE_DEFAULT_POS[0]), g.bottom());
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(GetPos(pfHANDLE_DEFAULT_POS[1]), g.top(), GetPos(pfHANDLE_DEFAULT_POS[1]), g.bottom());
    }
    // The border, darkened while the bar is disabled.
    const QColor border = enabled ? LineColor(1) : LineColor(1).darker(255);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border, 1));
    painter.drawRect(QRect(QPoint(4, 1), QPoint(g.right() - 1, g.bottom() - 1)));
    if (enabled) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const CLuminanceHandle* handle : m_pHandles)
            handle->Paint(painter);
    }
}

// --- the dock ---------------------------------------------------------------------------------------

void CCompareDockWidget::SetHost(CCompareDockHost* host) { s_pCompareHost = host; }

// Static, so every dock and view reads the same host.
CCompareDockHost* CCompareDockWidget::Host() { return s_pCompareHost; }

namespace {

QSpacerItem* CompareSpacer()
{
    // The expanding spacers on both ends of a row centre the buttons between them.
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QString CompareToolTip(const char* text)
{
    // The "CCompareDockWidget" context must match the one used in QT_TRANSLATE_NOOP, or the texts
    // stay untranslated.
    return HDRToolTipText(QCoreApplication::translate("CCompareDockWidget", text));
}

QPushButton* CompareButton(QWidget* parent, bool checkable, const char* toolTip)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(30, 30);
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(CompareToolTip(toolTip));
    return button;
}

} // namespace

// Builds an upper row of buttons, the view and a lower row, then connects every control and each
// label's SigUpdate to a full re-render. Reset runs last because it uses the divider, the buttons
// and the luminance bar built above.
CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_sName = tr("Compare Window");
    setWindowTitle(m_sName);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    SetFixedSize(312, 312);

    auto* inner = new QWidget(this);
    setWidget(inner);
    inner->adjustSize();
    auto* column = new QVBoxLayout(inner);
    GUI::AdjustLayout(column);

    // Upper row: the four orientations and the side flip.
    auto* upper = new QHBoxLayout;
    GUI::AdjustLayout(upper);
    column->addLayout(upper);
    column->addSpacing(3);
    upper->addItem(CompareSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    // The tool tips' source texts, marked here so that lupdate collects them.
    static const char* const orientationTips[4] = {
        QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Vertikal"),
        QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Horizontal"),
        QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal1"),
        QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButtons[i] = CompareButton(inner, true, orientationTips[i]);
        // Button ids 0..3 become orientations id + 1 in OnOrientationChanged.
        m_pOrientationGroup->addButton(m_pOrientationButtons[i], i);
        upper->addWidget(m_pOrientationButtons[i], 0, Qt::AlignHCenter);
    }
    upper->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = CompareButton(inner, true, QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Buffer Flip"));
    m_pFlipButton->setIcon(CompareIcon("CompareBufferFlip"));
    upper->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    upper->addItem(CompareSpacer());

    // The view.
    m_pImageLabel = new CCompareLabel(this);
    m_pImageLabel->setMouseTracking(true);
    m_pImageLabel->setMinimumSize(100, 100);
    // With the Ignored policy the rendered pixmap never drives the layout. The view is re-rendered
    // to its contents size instead.
    m_pImageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(m_pImageLabel, 0);

    // Lower row: the marking switch, the marking mode and the luminance bar.
    auto* lower = new QHBoxLayout;
    GUI::AdjustLayout(lower);
    column->addLayout(lower);
    lower->addItem(CompareSpacer());
    m_pLuminanceSwitch =
        CompareButton(inner, true, QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Toggle"));
    m_pLuminanceSwitch->setIcon(CompareIcon("CompareLuminanceSelectOnOff"));
    lower->addWidget(m_pLuminanceSwitch, 0, Qt::AlignRight);
    m_pLuminanceModeButton =
        CompareButton(inner, false, QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Mode"));
    lower->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    m_pLuminanceLabel = new CLuminanceLabel(this);
    m_pLuminanceLabel->setMouseTracking(true);
    m_pLuminanceLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // With a fixed height of 29 the gradient is 29 - 12 = 17 pixels tall.
    m_pLuminanceLabel->setFixedHeight(29);
    m_pLuminanceLabel->setMinimumWidth(30);
    m_pLuminanceLabel->setMaximumWidth(600);
    m_pLuminanceLabel->setToolTip(
        CompareToolTip(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Thresholds")));
    lower->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    lower->addItem(CompareSpacer());

    // idPressed fires on every press, including a press on the button already checked.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    connect(m_pImageLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    connect(m_pLuminanceSwitch, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    Reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

// Renders only while the dock is visible and reports whether it did.
bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CCompareDockWidget::Reset()
{
    CCompareDivider& divider = m_pImageLabel->Divider();
    divider.Clear();
    divider.SetOrientation(CCompareDivider::eVERTICAL);
    m_pOrientationButtons[0]->setChecked(true);
    m_pLuminanceLabel->Reset();
    // The switches change without running their slots: nothing is rendered here.
    m_bFlip = false;
    {
        const QSignalBlocker blocker(m_pFlipButton);
        m_pFlipButton->setChecked(false);
    }
    m_bLuminanceEnabled = false;
    {
        const QSignalBlocker blocker(m_pLuminanceSwitch);
        m_pLuminanceSwitch->setChecked(false);
    }
    m_uiLuminanceModeIndex = 0;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
    EnableControls();
}

// A floating dock may grow from 312 x 312; a docked one stays fixed at that size.
void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating())
        SetDynamicSize(312, 312);
    else
        SetFixedSize(312, 312);
    if (adjust)
        adjustSize();
}

void CCompareDockWidget::SetFixedSize(int width, int height) { setFixedSize(width, height); }

void CCompareDockWidget::SetDynamicSize(int width, int height)
{
    setMinimumSize(width, height);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CCompareDockWidget::Update()
{
    // Resize events may arrive while the constructor still builds the children.
    if (!m_pImageLabel || !m_pLuminanceLabel)
        return;
    // Mode 0 is off, and 1..3 is the selected marking mode plus one.
    const unsigned mode = m_bLuminanceEnabled ? m_uiLuminanceModeIndex + 1 : 0;
    UpdateTitle();
    m_pLuminanceLabel->Update(mode);
    m_pImageLabel->Update(mode, m_bFlip, false, m_pLuminanceLabel);
    // Runs after the view update, because the divider's availability depends on the frame just
    // set.
    EnableControls();
    update();
}

// Uses "name (mode)" when it fits, otherwise the mode alone, otherwise the name.
void CCompareDockWidget::UpdateTitle()
{
    CCompareDockHost* host = Host();
    const QString mode = host && host->IsPostProcessingDockVisible() ? tr("HDR Compare Window Post Processing")
                                                                     : tr("HDR Compare Window Exposure Series");
    QString title = m_sName;
    if (!mode.isEmpty()) {
        const QString combined = m_sName + QStringLiteral(" (") + mode + QStringLiteral(")");
        // Docked, the title bar's buttons take 90 pixels.
        const int available = isFloating() ? width() : Helper::MathMax(width() - 90, 0);
        const QFontMetrics metrics(font());
        if (metrics.horizontalAdvance(combined) <= available)
            title = combined;
        else if (metrics.horizontalAdvance(mode) <= available)
            title = mode;
    }
    setWindowTitle(title);
}

void CCompareDockWidget::EnableControls()
{
    const bool divider = m_pImageLabel->Divider().IsAvailable();
    for (QPushButton* button : m_pOrientationButtons)
        button->setEnabled(divider);
    m_pFlipButton->setEnabled(divider);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceSwitch->setEnabled(true);
}

void CCompareDockWidget::SetOrientationModeIcon()
{
    static const char* const icons[2][4] = {
        {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"},
        {"CompareVertikalFlipped", "CompareHorizontalFlipped", "CompareDiagonal1Flipped", "CompareDiagonal2Flipped"}};
    for (int i = 0; i < 4; ++i)
        m_pOrientationButtons[i]->setIcon(CompareIcon(icons[m_bFlip ? 1 : 0][i]));
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    static const char* const icons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                         "CompareLuminanceSelect3"};
    // The modulo keeps the index inside the three icons.
    m_pLuminanceModeButton->setIcon(CompareIcon(icons[m_uiLuminanceModeIndex % 3]));
}

void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int id)
{
    // Ids outside 0..3 leave the orientation as it is but still re-render.
    if (id >= 0 && id <= 3)
        m_pImageLabel->Divider().SetOrientation(CCompareDivider::EOrientation(id + 1));
    Update();
}

void CCompareDockWidget::OnFlipSide(bool flip)
{
    m_bFlip = flip;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool enable)
{
    m_bLuminanceEnabled = enable;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles through 0, 1, 2 and back to 0.
    m_uiLuminanceModeIndex = (m_uiLuminanceModeIndex + 1) % 3;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // Each resize re-renders the view and the bar at the new size.
    Update();
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent* event)
{
    // The sizing is re-applied for the current floating or docked state before the dock appears,
    // and the contents are rendered afterwards.
    SetDefaultSizing(false);
    QDockWidget::showEvent(event);
    Update();
}
