// The main image preview: scroll area, image label, zoom and pan.

#include "views/hdrimagepreview.h"

#include "core/MP_calc.h"
#include "core/MP_calc_frameview.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrcursor.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"
#include "gui/hdrtooltip.h"
#include "gui/options.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>
#include <new>

// Set by the HDRImagePreview constructor and cleared by its destructor only while it still points
// to that preview. The label's painting reads it for the radius text, the display text and the
// preview-mode button, and checks it for null each time.
HDRImagePreview* g_pHDRImagePreview = nullptr;
// The preview's image label, which is also the scroll area's widget. The destructor clears it only
// when it still names this preview's label.
_QPreviewLabel* g_pPreviewImage = nullptr;

namespace {

// The installed host, set by HDRImagePreview::SetHost. Every use in this file checks it for null
// first, so without a host the geometry, crop, radar and weight commands do nothing.
HDRImagePreviewHost* s_pHost = nullptr;

// The loupe: 7 x 7 picture pixels as cells of 15 x 15 pixels.
const int s_loupeCells = 7;
// The loupe's centre pixel sits this far from each edge of its block, so the block is 2 * 3 + 1 =
// 7 pixels across, which matches s_loupeCells.
const int s_loupeRadius = 3;
// 7 cells of 15 pixels each give 105 pixels, the loupe window's fixed side and the size of the
// grid the core fills.
const int s_loupeSize = 105;
// The position pickers' mode while a colour pipette is active.
const int s_pipettePickingMode = 4;
// The side of the core's brush cursor picture.
const int s_brushSize = 129;

// A name the icon theme lacks yields an empty icon rather than a failure.
QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

// Builds the flat 40 x 40 buttons of the tool bars with no parent. The tool bar they are added to
// becomes their parent.
QPushButton* ToolButton(const char* icon, const QString& toolTip, bool checkable)
{
    auto* button = new QPushButton();
    button->setIcon(ThemeIcon(icon));
    button->setToolTip(HDRToolTipText(toolTip));
    button->setCheckable(checkable);
    button->setFlat(true);
    button->setFixedSize(40, 40);
    return button;
}

// A transparent filler that pushes its neighbours apart.
QWidget* ToolBarSpacer()
{
    // Expanding in both directions, it takes up the free room of its tool bar, so placing one at
    // each end centres the controls between them.
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}

// A paint slider: range, centre and value as given, placed later by its tool bar.
HDRSlider* PaintSlider(const QString& name, const QString& low, const QString& high, int min, int max,
                       const QString& gradient, int centre, int width, const QString& toolTip)
{
    // The centre is set before the value, so the slider starts at its centre value, which is also
    // what SetToCenterValue returns it to later.
    auto* slider = new HDRSlider(nullptr, name, low, high, QStringLiteral("%"), min, max, 5, 1, false, gradient, false);
    slider->SetCenterValueInt(centre);
    slider->SetValueInt(centre);
    slider->setFixedWidth(width);
    slider->setToolTip(HDRToolTipText(toolTip));
    return slider;
}

// A widget placed in a QToolBar is shown and hidden through the action that addWidget returned;
// the widget itself is used only when there is no action.
void SetActionVisible(QAction* action, QWidget* widget, bool visible)
{
    if (action)
        action->setVisible(visible);
    else if (widget)
        widget->setVisible(visible);
}

// The scroll value at the relative position r of the range 0..maximum.
void ScrollTo(QScrollBar* bar, float r) { bar->setValue(int(float(bar->maximum()) * r)); }

} // namespace

// Clears the shared pointer only when it names this host, so destroying a host that was never
// installed leaves the current one in place.
HDRImagePreviewHost::~HDRImagePreviewHost()
{
    if (s_pHost == this)
        s_pHost = nullptr;
}

// --- _QScrollArea ------------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Outside paint mode a press records the start of a possible pan: the press point, the scroll
// values at that moment and which button was used. The drag distance is reset so that the
// navigator waits for a fresh movement.
void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::ClosedHand);
        m_PressPos = event->position().toPoint();
        m_iDragDistance2 = 0;
        m_bLeftButtonPress = event->button() == Qt::LeftButton;
        m_uiScrollStartX = quint32(horizontalScrollBar()->value());
        m_uiScrollStartY = quint32(verticalScrollBar()->value());
        // Updates only on the change from released to pressed, since the navigator's visibility
        // depends on m_bPressed.
        if (!m_bPressed) {
            m_bPressed = true;
            update();
        }
    }
    // A right press shows the source picture in every mode, through OnSwapImage(true). The
    // matching release swaps back.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QAbstractScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::OpenHand);
        if (m_bPressed) {
            m_bPressed = false;
            update();
        }
    }
    // The press swapped to the source in every mode, so the release swaps back in
    // every mode; otherwise a right click while painting would leave the source shown.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// Only a left double click outside paint mode reaches HDRImagePreview::doubleClick, which switches
// between fit and actual size.
void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bPaintMode && event->button() == Qt::LeftButton)
        emit doubleClick();
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag pans: the picture's label tracks the pointer, so moves without a
    // pressed button arrive here too and must leave the view where it is. A drag with
    // the right button (the source shown) pans as well and brings up the navigator.
    if (!m_bPaintMode && m_bPressed && (event->buttons() & (Qt::LeftButton | Qt::RightButton)) &&
        !QApplication::overrideCursor()) {
        // The offsets are the press point minus the current point. Dragging right by 30 pixels
        // gives dx = -30, so the horizontal scroll value falls by 30 and the picture follows the
        // pointer.
        const QPoint pos = event->position().toPoint();
        const qint32 dx = m_PressPos.x() - pos.x();
        const qint32 dy = m_PressPos.y() - pos.y();
        // This is the squared distance from the press point, and PaintNavigator shows the
        // navigator once it exceeds 24. A move of (3, 4) gives 25, so about five pixels of travel
        // are enough.
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiScrollStartX, m_uiScrollStartY);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

// Each resize runs fitToScreenResize, which refits the picture only while fit mode is checked.
void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// --- _QPreviewLabel ----------------------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(QWidget* parent)
    : QLabel(parent), m_pScrollArea(parent), m_FilmStripImage(QStringLiteral(":/images/Filmstreifen.png")),
      m_HeatmapScaleImage(QStringLiteral(":/images/HeatMapSkala.png"))
{
    // Reserves room for a long stroke, so appending points during a drag rarely reallocates.
    m_PointList.reserve(1000);
    // With tracking, moves without a pressed button arrive too. They feed the status row, the
    // loupe and the brush cursor that follows the pointer.
    setAttribute(Qt::WA_MouseTracking);
    // The loupe: a window of its own that floats beside the pointer.
    m_pLoupeLabel = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pLoupeLabel->setFixedSize(s_loupeSize, s_loupeSize);
    m_pLoupeLabel->hide();
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pLoupeLabel; }

bool _QPreviewLabel::ShowsPicture() const { return !pixmap().isNull(); }

// Converts label pixels to pixels of the shown pixmap with the width ratio alone, and so relies on
// the label keeping the picture's aspect. A 2000-pixel-wide picture in a 500-pixel-wide label
// gives a factor of 4, so (100, 50) maps to (400, 200). A label with no area returns the point
// unchanged.
QPoint _QPreviewLabel::PicturePoint(QPoint labelPoint) const
{
    const QPixmap picture = pixmap();
    if (width() <= 0 || height() <= 0)
        return labelPoint;
    const float s = float(picture.width()) / float(width());
    return QPoint(int(float(labelPoint.x()) * s), int(float(labelPoint.y()) * s));
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* event)
{
    // Stroke points are stored in label coordinates. The release hands them on as they are,
    // together with a brush size in picture pixels.
    if (m_bPaintMode && (event->buttons() & Qt::LeftButton)) {
        m_PointList.append(event->position().toPoint());
        repaint();
    }
    QLabel::mousePressEvent(event);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPaintMode) {
        // The brush size in picture pixels follows the series' full size; without a
        // series there is nothing to paint on and the stroke is dropped.
        const CExposureSeries* series = g_pExposureSeries;
        if (series && !m_PointList.isEmpty()) {
            // The brush is 5 % of the series' longer side, scaled by the brush setting. For 6000 x
            // 4000 and a setting of 0.5 this gives 6000 * 0.1 * 0.5 * 0.5 = 150 pixels.
            const float brushSize =
                float(MP_max(series->m_iWidth, series->m_iHeight)) * 0.1f * 0.5f * m_fBrushSize;
            emit drawEnded(QVarLengthArray<QPoint>(m_PointList.cbegin(), m_PointList.cend()), brushSize,
                           m_fBrushOpacity);
        }
        // The stroke is dropped in every case, including when there was no series, so the next
        // press starts an empty list.
        m_PointList.clear();
        repaint();
    }
    QLabel::mouseReleaseEvent(event);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (ShowsPicture()) {
        const QPoint p = PicturePoint(event->position().toPoint());
        // Reads the single pixel under the pointer from the shown pixmap. A null copy reports the
        // colour 0.
        const QImage pixel = pixmap().copy(p.x(), p.y(), 1, 1).toImage();
        emit moveSignal(p, pixel.isNull() ? QRgb(0) : pixel.pixel(0, 0));
        if (m_bPaintMode) {
            if (event->buttons() & Qt::LeftButton)
                m_PointList.append(event->position().toPoint());
            // Repaints at once so the brush cursor or the growing stroke keeps up with the
            // pointer.
            repaint();
        } else if (PipetteActive()) {
            // While a colour pipette is active, the loupe follows the pointer. In every other
            // non-paint case it is hidden.
            UpdateLoupe(p, event->globalPosition().toPoint());
        } else {
            m_pLoupeLabel->hide();
        }
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    // On entry the loupe appears only if a pipette is active, so it does not wait for the first
    // move.
    if (!m_bPaintMode)
        m_pLoupeLabel->setVisible(PipetteActive());
    QWidget::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    // Connected to clearStatusBar, so the status row empties when the pointer leaves the picture.
    emit leaveSignal();
    if (!m_bPaintMode)
        m_pLoupeLabel->hide();
    QWidget::leaveEvent(event);
}

bool _QPreviewLabel::PipetteActive()
{
    // The pipette counts as active only while an application override cursor is set and the host's
    // picking mode equals s_pipettePickingMode.
    return QApplication::overrideCursor() && s_pHost && s_pHost->PickingMode() == s_pipettePickingMode;
}

void _QPreviewLabel::UpdateLoupe(QPoint picturePoint, QPoint globalPos)
{
    const QPixmap picture = pixmap();
    // The 7 x 7 block around the pointer, kept inside the picture.
    const int cx = MP_iclamp(picturePoint.x(), s_loupeRadius, picture.width() - 1 - s_loupeRadius);
    const int cy = MP_iclamp(picturePoint.y(), s_loupeRadius, picture.height() - 1 - s_loupeRadius);
    const QImage block = picture.copy(cx - s_loupeRadius, cy - s_loupeRadius, s_loupeCells, s_loupeCells)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // The values are zero-initialised, so cells not covered by the copied block stay 0. With
    // nothrow, a failed allocation leaves the previous loupe picture in place while the window
    // still moves.
    std::unique_ptr<uint32_t[]> values(new (std::nothrow) uint32_t[s_loupeCells * s_loupeCells]());
    std::unique_ptr<uint32_t[]> grid(new (std::nothrow) uint32_t[s_loupeSize * s_loupeSize]);
    if (values && grid && !block.isNull()) {
        for (int y = 0; y < s_loupeCells && y < block.height(); ++y)
            for (int x = 0; x < s_loupeCells && x < block.width(); ++x)
                values[size_t(y * s_loupeCells + x)] = block.pixel(x, y);
        // The core expands the 7 x 7 colours into the 105 x 105 grid of 15-pixel cells.
        MP_UI_previewPixelGrid(s_loupeSize, s_loupeSize, s_loupeCells, s_loupeCells, values.get(), grid.get());
        // Wraps the grid with a stride of 4 bytes per pixel, without copying it. The pixmap is
        // built and set while the grid is still alive, which is before the unique_ptr frees it at
        // the end of the scope.
        QImage image(reinterpret_cast<const uchar*>(grid.get()), s_loupeSize, s_loupeSize, s_loupeSize * 4,
                     QImage::Format_ARGB32);
        HDRPixmapCreator creator(&image);
        m_pLoupeLabel->setPixmap(creator.m_Pixmap);
    }
    // Placed 10 pixels right of and below the pointer, in screen coordinates, so that the loupe
    // does not cover the sampled point.
    m_pLoupeLabel->move(globalPos + QPoint(10, 10));
}

// --- painting --------------------------------------------------------------------------------

QString _QPreviewLabel::RemainingTimeText(float p, float t)
{
    // p is the completed fraction and t the elapsed time in milliseconds. Zero, negative or NaN
    // values fail the positive tests and give no text.
    if (!(p > 0.0f) || !(t > 0.0f))
        return QString();
    // Estimates the remaining seconds as the elapsed seconds times the ratio of remaining to
    // completed work, plus 10 % and 1 second. For p = 0.25 and t = 20000 this gives 22 * 0.75 /
    // 0.25 = 66, plus 1 is 67, shown as one minute and 7 seconds.
    const int n = int(t * 1.1f / 1000.0f * (1.0f - p) / p) + 1;
    const int m = n / 60, r = n % 60;
    QString text = tr("verbleibende Berechnungszeit") + QStringLiteral(": ");
    const QString seconds = QString::number(r) + QLatin1Char(' ') + tr("Sekunden");
    if (m >= 2)
        text += QString::number(m) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ') + seconds;
    else if (m == 1)
        text += QStringLiteral("1 ") + tr("Minute") + QLatin1Char(' ') + seconds;
    else
        text += seconds;
    return text;
}

void _QPreviewLabel::PaintTextLine(QPainter& painter, const QString& text, int pointSize, QColor colour,
                                   QPoint base, QPoint shadow, int line)
{
    static const int s_lineHeights[3] = {30, 72, 114};
    // When the label is shorter than the scroll area, the boxes grow by the difference, which
    // moves the centred text down with it.
    const int e = MP_imax(0, m_pScrollArea->height() - height());
    const int h = s_lineHeights[MP_iclamp(line, 1, 3) - 1];
    // Each box starts at the given point mapped from the parent into label coordinates and spans
    // the whole scroll area's width. The shadow is drawn first in black, and the coloured text is
    // drawn over it.
    const auto rectAt = [&](QPoint p) {
        const QPoint topLeft = mapFromParent(p);
        return QRect(topLeft, topLeft + QPoint(m_pScrollArea->width(), h + e));
    };
    painter.setFont(QFont(QStringLiteral("Arial"), pointSize));
    painter.setPen(Qt::black);
    painter.drawText(rectAt(shadow), Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.setPen(colour);
    painter.drawText(rectAt(base), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    // No picture means nothing is drawn.
    if (!ShowsPicture()) {
        // The picture went without the view (the label cleared directly): what lies under
        // the label shows again from the next paint on.
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            setAttribute(Qt::WA_OpaquePaintEvent, false);
            update();
        }
        return;
    }
    const QPixmap picture = pixmap();
    QPainter painter(this);
    // The Source mode replaces the label's pixels with the stretched picture instead of blending
    // it. This agrees with the opaque-paint attribute that SetPixmap sets.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Smooth scaling is used only in display quality mode 1, the mode that the display quality
    // button switches on.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
    // s is the number of picture pixels per label pixel. The gauge and the brush divide by it to
    // turn picture sizes into label pixels.
    const float s = width() > 0 ? float(picture.width()) / float(width()) : 1.0f;

    // Order matters: the picture comes first, then the gauge and the navigator drawn over it, then
    // blended overlays, and last the brush, so that the brush lies on top.
    PaintRadiusGauge(painter, s);
    PaintNavigator(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The brush's size in label pixels, from the series' full size.
    float brushSize = -1.0f;
    if (const CExposureSeries* series = g_pExposureSeries) {
        // The brush's full-size extent: for a 6000-pixel side this is 300. Preview mode scales it
        // to the preview picture. Dividing by s and by the image size mode (at least 1) gives
        // label pixels, so at s = 4 and mode 1 it becomes 75 times the brush setting.
        brushSize = float(MP_max(series->m_iWidth, series->m_iHeight)) * 0.1f * 0.5f;
        if (COptions::getInstance()->m_bPreviewMode)
            brushSize *= MP_UI_GetPreviewScalingFactor();
        brushSize = brushSize / s * m_fBrushSize / float(MP_imax(1, MP_UI_GetImageSizeMode()));
    }
    PaintFilmStrip(painter);
    PaintHeatmapScale(painter);
    PaintNotices(painter);
    // The -1 left over when there is no series keeps the brush from being painted.
    if (m_bPaintMode && brushSize >= 0.0f)
        PaintBrush(painter, brushSize);
}

void _QPreviewLabel::PaintRadiusGauge(QPainter& painter, float s)
{
    // Drawn only when the radius display is on, the radius is at least one pixel and the host
    // reports its effect panel as visible.
    const float radius = MP_UI_GetActualRadiusSize();
    if (MP_UI_GetRadiusDisplayMode() == 0 || radius < 1.0f || !s_pHost || !s_pHost->EffectPanelVisible())
        return;
    // The gauge is centred on the middle of the visible part of the picture, not on the middle of
    // the label.
    const QPoint c = mapFromParent(QPoint(m_pScrollArea->width() / 2, m_pScrollArea->height() / 2));
    const int cx = c.x(), cy = c.y();
    // d is the radius setting in label pixels. It is also scaled while the preview-mode button is
    // checked, in the same way the brush is.
    float d = radius / s;
    if (g_pHDRImagePreview && g_pHDRImagePreview->PreviewModeButton() &&
        g_pHDRImagePreview->PreviewModeButton()->isChecked())
        d *= MP_UI_GetPreviewScalingFactor();
    const QColor light(255, 255, 192), dark(32, 32, 32);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen = painter.pen();
    pen.setWidth(2);
    pen.setStyle(Qt::DashLine);
    // The radius, dashed, at 45 degrees.
    const int g = int(d / 2.02f / 1.4142135f);
    pen.setColor(dark);
    painter.setPen(pen);
    // A dark copy one pixel lower is drawn first as a shadow under the light line. The two circles
    // below are drawn the same way.
    painter.drawLine(cx, cy + 1, cx + g, cy + 1 - g);
    pen.setColor(light);
    painter.setPen(pen);
    painter.drawLine(cx, cy, cx + g, cy - g);
    // The circle of the diameter.
    pen.setStyle(Qt::SolidLine);
    pen.setColor(dark);
    painter.setPen(pen);
    painter.drawEllipse(int(float(cx) + 1.0f - d / 2.0f), int(float(cy) + 1.0f - d / 2.0f), int(d), int(d));
    pen.setColor(QColor(224, 224, 224));
    painter.setPen(pen);
    painter.drawEllipse(int(float(cx) - d / 2.0f), int(float(cy) - d / 2.0f), int(d), int(d));
    // The scale bar below it, ticked at both ends and the middle.
    pen.setWidth(1);
    pen.setColor(Qt::white);
    painter.setPen(pen);
    // The scale bar runs 4 pixels below the circle across its full diameter. It has 5-pixel ticks
    // at the ends and a 3-pixel tick in the middle.
    const int y = int(float(cy) + d / 2.0f + 4.0f);
    const int left = int(float(cx) - d / 2.0f), right = int(float(cx) + d / 2.0f);
    painter.drawLine(left, y, right, y);
    painter.drawLine(left, y, left, y - 5);
    painter.drawLine(right, y, right, y - 5);
    painter.drawLine(cx, y, cx, y - 3);
    const auto caption = [&](QRect rect, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(rect.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, text);
        painter.setPen(light);
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, text);
    };
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    // The end captions sit above the bar: "0" at the left and the radius value at the right, each
    // in a box 40 pixels wide centred on its tick.
    const int captionY = int(float(cy) + d / 2.0f - 17.0f);
    caption(QRect(int(float(cx) - d / 2.0f - 20.0f), captionY, 40, 20), QStringLiteral("0"));
    caption(QRect(int(float(cx) + d / 2.0f - 20.0f), captionY, 40, 20), QString::asprintf("%i", int(radius)));
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    // The preview's radius text is shown centred under the bar.
    const QString text = g_pHDRImagePreview ? g_pHDRImagePreview->RadiusText() : QString();
    caption(QRect(cx - 50, int(float(cy) + d / 2.0f + 3.0f), 100, 20), text);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void _QPreviewLabel::PaintNavigator(QPainter& painter)
{
    // The navigator shows only during a press on the scroll area, and only while the picture is
    // larger than the area. After that, a left press shows it at once, while a right press shows
    // it only after more than 24 squared pixels of drag. Once shown, it stays until release.
    const auto* area = qobject_cast<const _QScrollArea*>(m_pScrollArea);
    const int wsa = m_pScrollArea->width(), hsa = m_pScrollArea->height();
    const bool larger = width() > wsa || height() > hsa;
    const bool shown = area && area->m_bPressed && larger &&
                       (m_bNavigatorShown || area->m_bLeftButtonPress || area->m_iDragDistance2 > 24);
    m_bNavigatorShown = shown;
    if (!shown)
        return;
    const QPixmap picture = pixmap();
    // The navigator takes 35 % of the area's size, no larger than the picture, and
    // IExposure::GetScaledSize then adjusts it to the picture's size.
    int w = MP_iclamp(int(float(wsa) * 0.35f), 0, picture.width());
    int h = MP_iclamp(int(float(hsa) * 0.35f), 0, picture.height());
    IExposure::GetScaledSize(w, h, unsigned(picture.width()), unsigned(picture.height()));
    if (w <= 0 || h <= 0)
        return;
    // Keeps the navigator 20 pixels from the left and bottom edges of the visible area, in label
    // coordinates, so it stays put while the picture pans. The fallbacks apply when the label is
    // smaller than the area on that side.
    const QPoint n = mapFromParent(QPoint(20, hsa - h - 20));
    const int nx = n.x() < 0 ? 20 : n.x();
    const int ny = n.y() > height() - h - 17 ? height() - h - 20 : n.y();
    // Scales in two steps: a fast reduction to twice the target size, then a smooth one to the
    // target size.
    const QPixmap small = picture.scaled(2 * w, 2 * h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(nx, ny, w, h, small);
    QPen pen;
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setColor(QColor(31, 31, 31));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkens the whole thumbnail by half. The visible part is then redrawn from the undarkened
    // thumbnail, so it stands out.
    painter.fillRect(QRect(nx, ny, w, h), QColor(0, 0, 0, 128));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawRect(QRect(QPoint(nx - 1, ny - 1), QPoint(nx - 1 + w, ny - 1 + h)));
    // The visible part, undarkened and framed.
    QPoint p0 = mapFromParent(QPoint(0, 0));
    QPoint p1 = mapFromParent(QPoint(wsa, hsa));
    p0 = QPoint(MP_imax(p0.x(), 0), MP_imax(p0.y(), 0));
    p1 = QPoint(MP_imin(p1.x(), width()), MP_imin(p1.y(), height()));
    const float lw = float(MP_imax(width(), 1)), lh = float(MP_imax(height(), 1));
    const int x0 = int(float(p0.x()) / lw * float(w)), y0 = int(float(p0.y()) / lh * float(h));
    const int x1 = int(float(p1.x()) / lw * float(w)), y1 = int(float(p1.y()) / lh * float(h));
    pen.setColor(QColor(224, 224, 255));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(nx + x0, ny + y0, x1 - x0, y1 - y0), small, QRect(x0, y0, x1 - x0, y1 - y0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawRect(QRect(QPoint(nx + x0, ny + y0), QPoint(nx + x1 - 1, ny + y1 - 1)));
}

void _QPreviewLabel::PaintFilmStrip(QPainter& painter)
{
    // With animation off, the offset resets so that the next animation starts unshifted.
    if (MP_UI_GetAnimMode() == 0) {
        m_iFilmStripOffset = 0;
        return;
    }
    const int sw = m_FilmStripImage.width(), sh = m_FilmStripImage.height();
    if (sw > 0) {
        // Draws the strip along the top and bottom edges, tiled, and shifted left by the offset
        // modulo the strip's width. Starting one tile early covers the gap left by the shift.
        const int shift = m_iFilmStripOffset % sw;
        for (int x = 0; x < sw + width(); x += sw) {
            painter.drawImage(x - shift, 0, m_FilmStripImage);
            painter.drawImage(x - shift, height() - sh, m_FilmStripImage);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QString text = g_pHDRImagePreview ? g_pHDRImagePreview->DisplayText() : QString();
    PaintTextLine(painter, text, 18, Qt::white, QPoint(-2, 28), QPoint(0, 30), 1);
    PaintTextLine(painter, tr("Leertaste zum stoppen"), 12, QColor(255, 255, 192), QPoint(-2, 28), QPoint(0, 30), 2);
    // Advances one pixel for each paint, so the strips move as long as repaints keep coming.
    ++m_iFilmStripOffset;
}

void _QPreviewLabel::PaintHeatmapScale(QPainter& painter)
{
    if (MP_UI_GetHeatmapMode() == 0)
        return;
    // When the picture is smaller than the area it is centred, so the corner moves inward by half
    // the difference. An area 800 pixels wide with a 600-pixel label gives 700, the label's right
    // edge.
    int qx = m_pScrollArea->width(), qy = m_pScrollArea->height();
    // The bottom-right corner of the visible part of a picture smaller than the area.
    if (qx > width())
        qx -= (qx - width()) / 2;
    if (qy > height())
        qy -= (qy - height()) / 2;
    const QPoint q = mapFromParent(QPoint(qx, qy));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The scale's bottom-right corner sits 20 pixels inside the visible corner of the picture.
    painter.drawImage(q.x() - 20 - m_HeatmapScaleImage.width(), q.y() - 20 - m_HeatmapScaleImage.height(),
                      m_HeatmapScaleImage);
}

void _QPreviewLabel::PaintNotices(QPainter& painter)
{
    const QPoint base(0, 30), shadow(2, 32);
    const int block = MP_UI_GetBlockUserMode();
    if (block > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        PaintTextLine(painter, block == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString(), 18,
                      Qt::white, base, shadow, 1);
    }
    const int mode = MP_UI_GetShowPreviewGenerationMode();
    // Modes 1 and 2 have their own texts. Other positive modes leave both lines empty but still
    // show the remaining time.
    if (mode <= 0)
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const float p = MP_UI_GetPreviewGenerationProgress();
    const QString percent = QString::asprintf(" ... %3.0f%%", double(p * 100.0f));
    QString first, second;
    if (mode == 1) {
        first = tr("Vorschaubilder werden erzeugt") + percent;
        second = tr("Bitte einen Moment Geduld");
    } else if (mode == 2) {
        first = tr("Galerie wird erstellt") + percent;
        second = tr("ESC zum abbrechen");
    }
    // Dots grow on both sides as the generation advances.
    for (int i = 0, n = int(p * 10.0f); i < n; ++i)
        second = QStringLiteral(". ") + second + QStringLiteral(" .");
    PaintTextLine(painter, first, 18, Qt::white, base, shadow, 1);
    PaintTextLine(painter, second, 12, QColor(255, 255, 192), base, shadow, 2);
    const QString remaining = RemainingTimeText(p, MP_UI_GetPreviewGenerationProgressTime());
    if (!remaining.isEmpty())
        PaintTextLine(painter, remaining, 11, Qt::white, base, shadow, 3);
}

void _QPreviewLabel::PaintBrush(QPainter& painter, float b)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The core draws the brush cursor at 129 x 129 in the brush colour and opacity. A non-zero
    // result or a missing buffer leaves the brush unpainted.
    if (MP_UI_BrushGenerateToBuffer(s_brushSize, s_brushSize, int(m_uiBrushRed), int(m_uiBrushGreen),
                                    int(m_uiBrushBlue), m_fBrushOpacity) != 0 ||
        !MP_Brush_buffer)
        return;
    // The core's cursor picture, wrapped without copying.
    m_BrushImage = QImage(reinterpret_cast<const uchar*>(MP_Brush_buffer), s_brushSize, s_brushSize,
                          s_brushSize * 4, QImage::Format_ARGB32);
    // The source rectangle skips the cursor picture's first row.
    const QRect source(0, 1, m_BrushImage.width(), m_BrushImage.height() - 1);
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    // Each dab is centred on its point, b pixels across. In panorama mode it is drawn again one
    // label width to the left and to the right.
    const auto dab = [&](float x, float y) {
        const QRect target(int(x - b / 2.0f), int(y - b / 2.0f), int(b), int(b));
        painter.drawImage(target, m_BrushImage, source);
        if (panorama) {
            // Strokes wrap around the edges of a panorama.
            painter.drawImage(target.translated(width(), 0), m_BrushImage, source);
            painter.drawImage(target.translated(-width(), 0), m_BrushImage, source);
        }
    };
    if (!m_PointList.isEmpty()) {
        // One dab per point that moved at least 3 pixels along either axis.
        QPoint last(-10, -10);
        for (const QPoint& p : m_PointList) {
            if (std::abs(p.x() - last.x()) < 3 && std::abs(p.y() - last.y()) < 3)
                continue;
            dab(float(p.x()), float(p.y()));
            last = p;
        }
        return;
    }
    // The brush cursor at the pointer, three dabs deep.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < 3; ++i)
        dab(float(pointer.x()), float(pointer.y()));
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Nothing to zoom without a picture; while a stroke is painted the wheel waits.
    if (!ShowsPicture() || (m_bPaintMode && (event->buttons() & Qt::LeftButton))) {
        // The event is accepted in every case, so the scroll area never scrolls on the wheel. It
        // zooms instead, or does nothing without a picture or during a stroke.
        event->accept();
        return;
    }
    // Zoom at the picture pixel under the pointer.
    emit wheelZoom(event->angleDelta().y(), PicturePoint(event->position().toPoint()));
    event->accept();
}

// --- HDRImagePreview ---------------------------------------------------------------------

void HDRImagePreview::SetHost(HDRImagePreviewHost* host) { s_pHost = host; }

HDRImagePreviewHost* HDRImagePreview::Host() { return s_pHost; }

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar) : QWidget(parent)
{
    // Registers this preview as the one the image label's painting consults.
    g_pHDRImagePreview = this;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // The controls live in the window's tool bars; without them (a preview on its
    // own) they sit in hidden bars of the preview.
    if (!imageToolBar) {
        imageToolBar = new QToolBar(this);
        imageToolBar->hide();
    }
    if (!paintToolBar) {
        paintToolBar = new QToolBar(this);
        paintToolBar->hide();
    }
    CreateControls(imageToolBar);
    CreatePaintControls(paintToolBar);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    // The scroll bars are never shown. Panning by drag still uses their values and maxima as the
    // scroll position.
    m_pScrollArea = new _QScrollArea(this);
    row->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    // The label stretches its pixmap to whatever size resizeLabel gives it, and that size is how
    // zoom works.
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;

    layout->addWidget(CreateStatusRow());

    // Panning, refitting on resize, double clicks and source swapping come from the scroll area.
    // Strokes, wheel zoom and the status row come from the label.
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    connect(m_pPreviewLabel, &_QPreviewLabel::drawEnded, this, &HDRImagePreview::OnDrawEnded);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
    if (g_pPreviewImage == m_pPreviewLabel)
        g_pPreviewImage = nullptr;
}

void HDRImagePreview::CreateControls(QToolBar* bar)
{
    COptions* options = COptions::getInstance();
    bar->addWidget(ToolBarSpacer());

    // Calculation modes.
    m_pPreviewModeButton = ToolButton("PreviewMode", tr("Vorschaumodus an/aus"), true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pPreviewModeAction = bar->addWidget(m_pPreviewModeButton);
    m_pRealTimeModeButton = ToolButton("RealtimeMode", tr("Echtzeitberechnung an/aus"), true);
    m_pRealTimeModeButton->setChecked(options->m_bAutoRecalculation);
    bar->addWidget(m_pRealTimeModeButton);
    m_pRefreshButton = ToolButton("RealtimeModeRefresh", tr("neu berechnen"), false);
    m_pRefreshButton->setEnabled(!options->m_bAutoRecalculation);
    bar->addWidget(m_pRefreshButton);
    bar->addSeparator();

    // Display modes.
    m_pDisplayQualityButton = ToolButton("DisplayQuality", tr("Tooltip DisplayQuality"), true);
    // Checked here and set to mode 1 in the core, so button and renderer agree from the start.
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityAction = bar->addWidget(m_pDisplayQualityButton);
    MP_UI_SetDisplayQualityMode(1);
    bar->addSeparator();
    m_pShowLimitsButton = ToolButton("BorderPixel", tr("Grenzpixel anzeigen"), true);
    m_pShowLimitsAction = bar->addWidget(m_pShowLimitsButton);
    // The limits button starts hidden; EnableShowLimits shows it.
    SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, false);
    m_pShowHeatmapButton = ToolButton("LuminanceMap", tr("Luminance Map anzeigen"), true);
    m_pShowHeatmapAction = bar->addWidget(m_pShowHeatmapButton);
    bar->addSeparator();

    // Zoom.
    m_pActualSizeButton = ToolButton("Zoom1to1", tr("Originalgröße"), false);
    bar->addWidget(m_pActualSizeButton);
    // The range is 5..1000 % with its centre at 100, the same limits SetZoom clamps to.
    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  1000, 5, 1, false, QStringLiteral(" "), false);
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->m_bUpdateWhileDragging = true;
    m_pZoomSlider->m_bResetOnDoubleClick = false;
    bar->addWidget(m_pZoomSlider);
    m_pFitToScreenButton = ToolButton("ZoomFit2Screen", tr("passende Größe"), true);
    bar->addWidget(m_pFitToScreenButton);
    bar->addSeparator();

    // The geometry and alignment group, hidden behind its toggle; the placeholder
    // keeps the tool bar's width while the group is hidden.
    m_pAdditionalButton = ToolButton("Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), true);
    // Starts checked so that the toggled signal fires when it is unchecked at the end of this
    // method, after the group's connections exist.
    m_pAdditionalButton->setChecked(true);
    bar->addWidget(m_pAdditionalButton);
    m_pAdditionalSpacer = new QWidget();
    // 360 pixels of room, shown only while the group is hidden, so that the tool bar's layout
    // keeps its width.
    m_pAdditionalSpacer->setFixedWidth(360);
    m_pAdditionalSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pAdditionalSpacerAction = bar->addWidget(m_pAdditionalSpacer);
    // Each group member's action follows the toggle's state. The actions are kept in
    // m_AdditionalGroupActions.
    const auto groupMember = [this, bar](QPushButton* button) {
        QAction* action = bar->addWidget(button);
        m_AdditionalGroupActions.append(action);
        connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
        return button;
    };
    QPushButton* crop = groupMember(ToolButton("ImageCrop", tr("Belichtungsreihe zuschneiden"), false));
    bar->addSeparator();
    m_pMirrorButton = groupMember(ToolButton("Mirror", tr("horizontal spiegeln"), false));
    m_pFlipButton = groupMember(ToolButton("Flip", tr("vertikal spiegeln"), false));
    m_pRotateLeftButton = groupMember(ToolButton("RotateLeft", tr("90 Grad nach links drehen"), false));
    m_pRotateRightButton = groupMember(ToolButton("RotateRight", tr("90 Grad nach rechts drehen"), false));
    bar->addSeparator();
    m_pAlignScrollButton = groupMember(ToolButton("AlignScroll", tr("Align Verschiebung"), false));
    m_pAlignRotateButton = groupMember(ToolButton("AlignRotate", tr("Align Rotate"), false));
    m_pAlignZoomButton = groupMember(ToolButton("AlignZoom", tr("Align Zoom"), false));
    m_pAlignMikroButton = groupMember(ToolButton("AlignMikro", tr("Align MikroDetail"), false));
    bar->addWidget(ToolBarSpacer());
    // Sets the preview and real-time icons to match the states read from the options.
    SetButtonIconsByState();

    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pRealTimeModeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    connect(m_pShowHeatmapButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowHeatmap);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    connect(crop, &QPushButton::clicked, this, [] {
        if (s_pHost)
            s_pHost->ImageCrop();
    });
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    connect(m_pAlignScrollButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignScroll);
    connect(m_pAlignRotateButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignRotate);
    connect(m_pAlignZoomButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignZoom);
    connect(m_pAlignMikroButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignMikro);

    // The group starts hidden.
    m_pAdditionalButton->setChecked(false);
}

void HDRImagePreview::CreatePaintControls(QToolBar* bar)
{
    // One combo entry: the untranslated text, the theme icon name and the brush type id sent to
    // the core. A null text marks a separator.
    struct SBrushType {
        const char* text;
        const char* icon;
        int type;
    };
    // The soft shapes, a separator, then the hard ones.
    static const SBrushType kBrushTypes[] = {
        {QT_TR_NOOP("Kreis"), "BrushTypeCircle", 0},       {QT_TR_NOOP("Quadrat"), "BrushTypeSquareSoft", 1},
        {QT_TR_NOOP("Raute"), "BrushTypeRaute", 3},        {QT_TR_NOOP("Rechteck"), "BrushTypeBlock1", 4},
        {QT_TR_NOOP("Rechteck"), "BrushTypeBlock2", 5},    {QT_TR_NOOP("Stab"), "BrushTypeStab1", 8},
        {QT_TR_NOOP("Stab"), "BrushTypeStab2", 9},         {nullptr, nullptr, -1},
        {QT_TR_NOOP("Quadrat"), "BrushTypeSquareHard", 2}, {QT_TR_NOOP("Dreieck"), "BrushTypeDreieck1", 6},
        {QT_TR_NOOP("Dreieck"), "BrushTypeDreieck2", 7},
    };
    m_pBrushTypeComboBox = new GUI::CComboBox(nullptr);
    for (const SBrushType& t : kBrushTypes) {
        if (t.text)
            m_pBrushTypeComboBox->addItem(ThemeIcon(t.icon), tr(t.text), t.type);
        else
            m_pBrushTypeComboBox->insertSeparator(m_pBrushTypeComboBox->count());
    }
    m_pBrushTypeComboBox->setFixedHeight(30);
    m_pBrushTypeComboBox->setMaxVisibleItems(20);
    m_pBrushTypeComboBox->setToolTip(HDRToolTipText(tr("Tooltip Brushtype")));
    m_pBrushTypeComboBox->adjustSize();
    // The combo is sized to its content and then widened by 20 pixels.
    m_pBrushTypeComboBox->setFixedWidth(m_pBrushTypeComboBox->width() + 20);
    bar->addWidget(m_pBrushTypeComboBox);
    bar->addSeparator();

    const QString grey = QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf");
    m_pBrushOpacitySlider = PaintSlider(tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"), 1, 100, grey, 50,
                                        170, tr("tooltip m_pBrushOpacitySlider"));
    bar->addWidget(m_pBrushOpacitySlider);
    bar->addSeparator();
    // The window's size commands move next to the size slider.
    QAction* minus = s_pHost ? s_pHost->PaintSizeAction(false) : nullptr;
    if (minus)
        bar->addAction(minus);
    m_pBrushSlider = PaintSlider(tr("Brushsize"), QStringLiteral("-"), QStringLiteral("+"), 1, 100, grey, 50, 170,
                                 tr("tooltip m_pBrushSlider"));
    bar->addWidget(m_pBrushSlider);
    QAction* plus = s_pHost ? s_pHost->PaintSizeAction(true) : nullptr;
    if (plus)
        bar->addAction(plus);
    bar->addSeparator();

    m_pWeightZeroButton = ToolButton("MergeSliderZero", tr("m_pWeightZeroButton"), false);
    bar->addWidget(m_pWeightZeroButton);
    // The weight slider runs 0..100 with both its centre and its start at 0, so Clear's
    // SetToCenterValue sets the weight to 0.
    m_pWeightSlider = PaintSlider(tr("Weight blending"), tr("zero"), tr("full"), 0, 100,
                                  QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"),
                                  0, 230, tr("m_pWeightSlider"));
    bar->addWidget(m_pWeightSlider);
    m_pWeightFullButton = ToolButton("MergeSliderRGB", tr("m_pWeightFullButton"), false);
    bar->addWidget(m_pWeightFullButton);
    bar->addWidget(ToolBarSpacer());

    // Connected after filling, so that building the list leaves the core's brush alone.
    connect(m_pBrushTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRImagePreview::brushTypeIndexChanged);
    connect(m_pBrushOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRImagePreview::brushOpacitySliderValueUpdated);
    connect(m_pBrushSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushSliderValueUpdated);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::weightSliderValueUpdated);
    connect(m_pWeightZeroButton, &QPushButton::clicked, this, &HDRImagePreview::weightZeroClicked);
    connect(m_pWeightFullButton, &QPushButton::clicked, this, &HDRImagePreview::weightFullClicked);
}

// Eight labels: 0 and 1 are left-aligned in the left group, and 2..7 are right-aligned in the
// right group. updateStatusBar fills them with file and size, EXIF data, the position caption, the
// coordinates, red, green and blue, and a colour swatch.
QWidget* HDRImagePreview::CreateStatusRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* right = new QHBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(left);
    layout->addLayout(right);

    auto* spacer = new QLabel(row);
    spacer->setFixedWidth(4);
    left->addWidget(spacer);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(row);
        const bool leftGroup = i < 2;
        label->setAlignment((leftGroup ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // The text labels get minimum widths, 70 pixels for the coordinates. The three channel
        // labels and the swatch get a fixed 25 x 20.
        if (i < 3)
            label->setMinimumWidth(20);
        else if (i == 3)
            label->setMinimumWidth(70);
        else
            label->setFixedSize(25, 20);
        (leftGroup ? left : right)->addWidget(label);
        m_apStatusLabels[i] = label;
    }
    return row;
}

int HDRImagePreview::Zoom() const { return m_pZoomSlider->GetValueInt(); }

bool HDRImagePreview::IsFitMode() const { return m_pFitToScreenButton->isChecked(); }

void HDRImagePreview::SetZoom(int value)
{
    // Keeps the value inside the slider's 5..1000 range. This is why zooming out from 25 ends at 5
    // and not at 0.
    m_pZoomSlider->SetValueInt(value < 5 ? 5 : value > 1000 ? 1000 : value);
}

// --- pictures ------------------------------------------------------------------------------

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    // The label size and scroll values from before the change are saved. If the label keeps its
    // size, the scroll position is restored afterwards, so a new picture of the same size keeps
    // the view in place.
    const QSize labelBefore = m_pPreviewLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    const bool newSize = pixmap.size() != m_PixmapSize;
    m_PixmapSize = pixmap.size();
    m_pPreviewLabel->setPixmap(pixmap);
    // The label paints the picture over the whole of its area: no background (its own
    // nor what lies under it) is painted there first.
    m_pPreviewLabel->setAttribute(Qt::WA_OpaquePaintEvent, !pixmap.isNull());
    // Copies the exposures' background colour, which the ambient frame colour uses, and reapplies
    // the current frame mode.
    for (int i = 0; i < 3; ++i)
        m_FrameColor[i] = IExposure::sm_pbBackgroundColor[i];
    updateFrameColor(m_bAmbient);
    // In fit mode a picture of another size (a new series) is fitted as a whole.
    if (newSize && m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
    else
        resizeLabel(false);
    if (m_pPreviewLabel->size() == labelBefore) {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    // A shown picture allows source swaps again, and ends histogram mode, so that a later
    // SetIsHistogram(true) refits.
    m_bCleared = false;
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    // Cleared before the pixmap goes, so the area under the label is painted again.
    m_pPreviewLabel->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    // An empty size makes fitToScreenClicked do nothing until a new picture arrives.
    m_PixmapSize = QSize();
    // Back to 100 % zoom, fit mode off and a weight of 0.
    m_pZoomSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    m_pWeightSlider->SetToCenterValue();
    clearStatusBar();
    m_bCleared = true;
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    // Only a shown picture has a source to swap with: a right click on the empty
    // preview leaves it empty (and cleared).
    if (!s_pHost || m_bCleared)
        return;
    // The host supplies the source picture for a right press and the result for the release, both
    // through SetPixmap, so the view keeps its position when the sizes match.
    SetPixmap(bSource ? s_pHost->GetSourceImage() : s_pHost->GetResultImage());
}

void HDRImagePreview::FitToScreen()
{
    // Computes the fit first, then checks the button. setChecked does not emit clicked, so this
    // does not run the fit a second time.
    fitToScreenClicked();
    m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::CenterImageToScreen()
{
    // resizeLabel(false) sizes the label and then scrolls both bars to the middle.
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

void HDRImagePreview::MoveToPosition(float x, float y)
{
    // r is the point of the picture to centre, from 0 to 1. With a scroll range m and a viewport
    // v, the content is v + m long, so the value is ((r - 0.5) * (v + m) / m + 0.5) * m, clamped.
    // For v = 500, m = 1500 and r = 0.25 this gives 250, which puts picture position 500 in the
    // middle of the view. A range of 0 or less resets to 0.
    const auto move = [](QScrollBar* bar, float r, int viewport) {
        const int m = bar->maximum();
        if (m <= 0) {
            bar->setValue(0);
            return;
        }
        const float k = 1.0f / (float(m) / float(viewport + m));
        bar->setValue(int(MP_clamp((r - 0.5f) * k + 0.5f, 0.0f, 1.0f) * float(m)));
    };
    move(m_pScrollArea->horizontalScrollBar(), x, m_pScrollArea->width());
    move(m_pScrollArea->verticalScrollBar(), y, m_pScrollArea->height());
}

void HDRImagePreview::SetIsHistogram(bool histogram)
{
    // Only a change between histogram and picture refits, since the two have different shapes.
    if (histogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = histogram;
}

void HDRImagePreview::EnablePaintMode(bool on, QCursor cursor, float brushSize, float opacity, unsigned red,
                                      unsigned green, unsigned blue)
{
    // Both the scroll area and the label carry the flag: the area stops panning and swallows
    // double clicks, and the label collects strokes and draws the brush.
    m_pScrollArea->m_bPaintMode = on;
    m_pScrollArea->setCursor(on ? cursor : HDRCursor::OpenHand);
    _QPreviewLabel* label = m_pPreviewLabel;
    label->m_bPaintMode = on;
    // Turning paint mode off resets the brush to size 1, opacity 1 and black. The point list is
    // emptied both ways, so no half stroke survives the switch.
    label->m_fBrushSize = on ? brushSize : 1.0f;
    label->m_fBrushOpacity = on ? opacity : 1.0f;
    label->m_PointList.clear();
    label->m_uiBrushRed = on ? red : 0;
    label->m_uiBrushGreen = on ? green : 0;
    label->m_uiBrushBlue = on ? blue : 0;
    label->repaint();
}

void HDRImagePreview::OnDrawEnded(QVarLengthArray<QPoint> points, float brushSize, float opacity)
{
    if (s_pHost)
        s_pHost->WeightDrawEnded(points, brushSize, opacity);
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    QString sheet;
    // The placeholder codes are resolved by HDRShellServices::ReplaceCodes. Only the ambient mode
    // puts the copied frame colour into the background.
    if (bAmbient)
        sheet = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                    .arg(m_FrameColor[0])
                    .arg(m_FrameColor[1])
                    .arg(m_FrameColor[2]);
    else
        sheet = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    // The same sheet again would only restyle the scroll area and all it holds once more.
    sheet = HDRShellServices::ReplaceCodes(sheet);
    // Setting an identical sheet would restyle the scroll area and everything in it again, so the
    // sheet is set only when it changed.
    if (m_pScrollArea->styleSheet() != sheet)
        m_pScrollArea->setStyleSheet(sheet);
    m_bAmbient = bAmbient;
}

// --- zoom and navigation ---------------------------------------------------------------------

void HDRImagePreview::zoomInClicked()
{
    // Steps to the next multiple of 25 above: 110 becomes 125, and 125 becomes 150.
    const int z = Zoom();
    SetZoom(z / 25 * 25 + 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int z = Zoom();
    // Steps to the multiple of 25 below: 125 becomes 100, and 110 becomes 100.
    SetZoom(z % 25 == 0 ? z - 25 : z / 25 * 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    const int z = Zoom();
    // Only the sign of the delta is used, so each wheel event zooms by about 10 % whatever its
    // size. A delta of 0 leaves the zoom as it is, but still leaves fit mode.
    const float steps = float(iDelta) / 120.0f;
    int value = z;
    if (steps > 0.0f) {
        // 100 becomes 110 going up and 90 going down. At small values the product rounds back to
        // the old value, so a forced step of 1 keeps the wheel working: 5 * 1.101 truncates to 5,
        // so it becomes 6.
        value = int(float(z) * 1.101f);
        if (value == z)
            value = z + 1;
    } else if (steps < 0.0f) {
        value = int(float(z) * 0.9090909f);
        if (value == z)
            value = z - 1;
    }
    SetZoom(value);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
    // The effect panel's point of interest follows the pointer, in the size the
    // picture is shown at; without a series there is no position.
    int w = 0, h = 0;
    // The position is relative to the centre of the picture pixel under the pointer, measured
    // against the size the host reports for the series as shown.
    if (s_pHost && s_pHost->ShownSeriesSize(&w, &h) && w > 0 && h > 0)
        s_pHost->UpdateRadarLabel((float(iPos.x()) + 0.5f) / float(w), (float(iPos.y()) + 0.5f) / float(h));
}

void HDRImagePreview::actualSizeClicked()
{
    // The slider's centre is 100 %.
    m_pZoomSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    // The area's full size is used. An area that is relatively wider than the picture is limited
    // by its height, and otherwise by its width.
    const QSize area = m_pScrollArea->size();
    const unsigned pw = unsigned(m_PixmapSize.width());
    const unsigned ph = unsigned(m_PixmapSize.height());
    // Nothing to fit: an empty picture (or none yet) keeps the zoom.
    if (pw == 0 || ph == 0 || area.width() <= 0 || area.height() <= 0)
        return;
    int zoom;
    // For an 800 x 600 area and a 4000 x 2000 picture, 1.33 < 2, so the width limits: 800 / 4000 *
    // 99 = 19.8, giving 19 %. Using 99 in place of 100 leaves about a 1 % margin.
    if (float(area.width()) / float(area.height()) >= float(pw) / float(ph))
        zoom = int(float(area.height()) / float(ph) * 99.0f);
    else
        zoom = int(float(area.width()) / float(pw) * 99.0f);
    SetZoom(zoom);
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

// click() emits clicked, so the connected slot runs: actual size when fitted, and a fit otherwise.
void HDRImagePreview::doubleClick()
{
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    float rx = 0.5f, ry = 0.5f;
    // Keeping the position means keeping the relative scroll values. Without that, both bars go to
    // the middle. A bar with no range counts as the middle.
    if (bKeepScrollBarPos) {
        rx = h->maximum() > 0 ? float(h->value()) / float(h->maximum()) : 0.5f;
        ry = v->maximum() > 0 ? float(v->value()) / float(v->maximum()) : 0.5f;
    }
    const float f = float(Zoom()) / 100.0f;
    // The label becomes the picture's size times the zoom: 4000 x 2000 at 25 % gives 1000 x 500.
    m_pPreviewLabel->resize(int(float(m_PixmapSize.width()) * f), int(float(m_PixmapSize.height()) * f));
    ScrollTo(h, rx);
    ScrollTo(v, ry);
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    const float mh = float(h->maximum()), mv = float(v->maximum());
    // The new value is the value at the press plus the pointer's offset. Dividing and multiplying
    // by the maximum cancels out, and a bar with no range stays at 0.
    h->setValue(mh > 0.0f ? int(float(uiScrollStartX) + float(iDeltaX) / mh * mh) : 0);
    v->setValue(mv > 0.0f ? int(float(uiScrollStartY) + float(iDeltaY) / mv * mv) : 0);
}

// --- calculation-mode controls ----------------------------------------------------------------

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    // Turning preview mode on also turns real-time calculation on, and the toggled signal then
    // updates the refresh button and the icons. Turning preview mode off changes only the icons.
    if (bEnabled)
        m_pRealTimeModeButton->setChecked(true);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    m_pRefreshButton->setEnabled(false);
    SetButtonIconsByState();
}

void HDRImagePreview::SetButtonIconsByState()
{
    // Unchecked buttons get the theme name with "_off" added. The null checks let this run before
    // the buttons exist.
    if (m_pPreviewModeButton)
        m_pPreviewModeButton->setIcon(QIcon::fromTheme(
            m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode") : QStringLiteral("PreviewMode_off"),
            QIcon()));
    if (m_pRealTimeModeButton)
        m_pRealTimeModeButton->setIcon(QIcon::fromTheme(m_pRealTimeModeButton->isChecked()
                                                            ? QStringLiteral("RealtimeMode")
                                                            : QStringLiteral("RealtimeMode_off"),
                                                        QIcon()));
}

void HDRImagePreview::SetRefreshButtonEnabled(bool enabled)
{
    // Each enabling request is reported to the host as a counted change, even when the button is
    // left as it is.
    if (enabled && s_pHost)
        s_pHost->PreviewChangeCounted();
    // A pending ignore request skips this one update of the button. The call after it resets that
    // request, so it covers at most one call.
    if (!m_bIgnoreNextRefreshEnable)
        m_pRefreshButton->setEnabled(enabled);
    SetNextRefreshButtonEnabledIgnore(false);
}

bool HDRImagePreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::SetInitialButtonState()
{
    // Restores the start state: calculation modes from the options, fit mode off, display quality
    // on, the limits button off and hidden, and the heat map button off but visible. The core's
    // modes are set to match each button.
    SetPreviewButtonVisible(true);
    COptions* options = COptions::getInstance();
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pRealTimeModeButton->setChecked(options->m_bAutoRecalculation);
    m_pRefreshButton->setEnabled(!options->m_bAutoRecalculation);
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    SetActionVisible(m_pDisplayQualityAction, m_pDisplayQualityButton, true);
    MP_UI_SetDisplayQualityMode(1);
    m_pShowLimitsButton->setChecked(false);
    MP_UI_SetLimitPixelMode(0);
    SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, false);
    m_pShowHeatmapButton->setChecked(false);
    MP_UI_SetHeatmapMode(0);
    SetActionVisible(m_pShowHeatmapAction, m_pShowHeatmapButton, true);
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    SetActionVisible(m_pPreviewModeAction, m_pPreviewModeButton, visible);
}

void HDRImagePreview::EnableShowHeatmap() { SetActionVisible(m_pShowHeatmapAction, m_pShowHeatmapButton, true); }

void HDRImagePreview::DisableShowHeatmap()
{
    m_pShowHeatmapButton->setChecked(false);
    // Turning the heat map off also hides the host's depth map group box.
    MP_UI_SetHeatmapMode(0);
    SetActionVisible(m_pShowHeatmapAction, m_pShowHeatmapButton, false);
    if (s_pHost)
        s_pHost->SetDepthmapGroupboxVisible(false);
}

void HDRImagePreview::EnableShowLimits() { SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, true); }

void HDRImagePreview::DisableShowLimits()
{
    m_pShowLimitsButton->setChecked(false);
    MP_UI_SetLimitPixelMode(0);
    SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, false);
}

float HDRImagePreview::GetWeightSliderValue() const { return m_pWeightSlider->GetValueF(); }

float HDRImagePreview::GetBrushSliderValue() const { return m_pBrushSlider->GetValueF(); }

float HDRImagePreview::GetBrushOpacitySliderValue() const { return m_pBrushOpacitySlider->GetValueF(); }

// --- display, geometry, alignment and painting controls -----------------------------------------

void HDRImagePreview::updateDisplayQuality()
{
    // Repaints at once because paintEvent reads this mode to choose smooth scaling.
    MP_UI_SetDisplayQualityMode(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    m_pPreviewLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    const bool on = m_pShowLimitsButton->isChecked();
    MP_UI_SetLimitPixelMode(on ? 1 : 0);
    // Usage is counted only when the overlay is switched on.
    if (on)
        HDRCountUsage(QStringLiteral("m_iBorderPixelViewed"), 1);
    emit showLimitsClicked();
}

void HDRImagePreview::updateShowHeatmap()
{
    const bool on = m_pShowHeatmapButton->isChecked();
    MP_UI_SetHeatmapMode(on ? 1 : 0);
    if (on)
        HDRCountUsage(QStringLiteral("m_iLuminanceMapViewed"), 1);
    emit showHeatmapClicked();
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    // The placeholder shows exactly while the group is hidden, so the tool bar keeps its width.
    if (m_pAdditionalSpacerAction)
        m_pAdditionalSpacerAction->setVisible(!bChecked);
}

void HDRImagePreview::updateMirror()
{
    if (s_pHost)
        s_pHost->Mirror();
}

void HDRImagePreview::updateFlip()
{
    if (s_pHost)
        s_pHost->Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    if (s_pHost)
        s_pHost->RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    if (s_pHost)
        s_pHost->RotateRight();
}

void HDRImagePreview::updateAlignScroll() { emit alignScrollClicked(); }

void HDRImagePreview::updateAlignRotate() { emit alignRotateClicked(); }

void HDRImagePreview::updateAlignZoom() { emit alignZoomClicked(); }

void HDRImagePreview::updateAlignMikro() { emit alignMikroClicked(); }

void HDRImagePreview::brushTypeIndexChanged()
{
    // Sends the item's type id, not its index. For example, the hard square at index 8 sends 2.
    MP_UI_SetBrushTypeMode(m_pBrushTypeComboBox->currentData().toInt());
}

void HDRImagePreview::brushOpacitySliderValueUpdated() { emit brushOpacitySliderUpdated(); }

void HDRImagePreview::brushSliderValueUpdated() { emit brushSliderUpdated(); }

void HDRImagePreview::weightSliderValueUpdated() { emit weightSliderUpdated(); }

void HDRImagePreview::weightZeroClicked()
{
    // Sets the slider to its low end and then calls the slot directly, so listeners receive
    // weightSliderUpdated in the same way as after a drag.
    m_pWeightSlider->SetValueF(0.0f);
    weightSliderValueUpdated();
}

void HDRImagePreview::weightFullClicked()
{
    m_pWeightSlider->SetValueF(1.0f);
    weightSliderValueUpdated();
}

// --- status row --------------------------------------------------------------------------

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* series = g_pExposureSeries;
    // Without a series the row keeps its previous contents.
    if (!series)
        return;
    const int w = series->m_iWidth, h = series->m_iHeight;
    // The size in megapixels with two decimals: 6000 x 4000 shows 24.00.
    const QString megapixel = QString::asprintf(" (%.2f ", double(float(w) * float(h) / 1000000.0f)) +
                              tr("Abkürzung Megapixel") + QStringLiteral(")");
    const QString size = QStringLiteral("%1x%2 ").arg(w).arg(h) + tr("Pixel") + megapixel;
    const CExposure* master = series->m_pMaster;
    const int iso = master ? master->m_iISOSpeedRatings : -1;
    const QString model = master ? master->m_strCameraModel : QString();
    // Without a master, or when the master has neither an ISO value nor a camera model, only the
    // size is shown and the EXIF label is emptied.
    if (!master || (iso < 0 && model.isEmpty())) {
        m_apStatusLabels[0]->setText(size);
        m_apStatusLabels[1]->setText(QString());
    } else {
        QString text = master->m_strFilePath;
        const int count = int(series->m_vecExposures.size());
        // Any other exposures of the series are counted after the master's file path, for example
        // " (+2)" for three exposures.
        if (count > 1)
            text += QStringLiteral(" (+%1)").arg(count - 1);
        m_apStatusLabels[0]->setText(text + QStringLiteral(" - ") + size);
        QString exif;
        if (iso >= 0)
            exif += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(iso);
        if (!model.isEmpty())
            exif += QStringLiteral(" - ") + model;
        m_apStatusLabels[1]->setText(exif);
    }
    m_apStatusLabels[2]->setText(tr("Position"));

    // The position is given in full-size pixels whatever size is shown.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    // pos is in pixels of the shown picture, which is the preview picture in preview mode.
    const int wc = preview ? series->m_iWidthPrev : w;
    const int hc = preview ? series->m_iHeightPrev : h;
    if (wc > 0 && hc > 0) {
        // Pixel centres as fractions, scaled to the full size and the image size mode. In preview
        // mode with a 1500-pixel-wide preview and a 6000-pixel series, x = 749 gives 0.5, or 3000
        // times the mode.
        const float rx = (float(pos.x()) + 0.5f) / float(wc);
        const float ry = (float(pos.y()) + 0.5f) / float(hc);
        const float sizeMode = float(MP_UI_GetImageSizeMode());
        m_apStatusLabels[3]->setText(QStringLiteral("(%1,%2)")
                                         .arg(int(sizeMode * float(w) * rx))
                                         .arg(int(sizeMode * float(h) * ry)) +
                                     QStringLiteral(" -"));
        // The same relative position also drives the host's radar label.
        if (s_pHost)
            s_pHost->UpdateRadarLabel(rx, ry);
    }
    // Each channel has its own tinted label, and label 7 is a swatch whose background takes the
    // pixel's colour.
    m_apStatusLabels[4]->setText(QStringLiteral("%1").arg(qRed(rgb)));
    m_apStatusLabels[4]->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_apStatusLabels[5]->setText(QStringLiteral("%1").arg(qGreen(rgb)));
    m_apStatusLabels[5]->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_apStatusLabels[6]->setText(QStringLiteral("%1").arg(qBlue(rgb)));
    m_apStatusLabels[6]->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_apStatusLabels[7]->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
}

void HDRImagePreview::clearStatusBar()
{
    // Only labels 0..6 hold text. The swatch, label 7, is emptied by removing its style sheet. The
    // channel labels keep their tints for the next move.
    for (int i = 0; i < 7; ++i)
        m_apStatusLabels[i]->setText(QString());
    m_apStatusLabels[7]->setStyleSheet(QString());
}
