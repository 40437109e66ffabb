// The main image preview: scroll area, image label, zoom and pan.

#include "views/hdrimagepreview.h"

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "gui/hdrcursor.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"
#include "gui/options.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

HDRImagePreview* g_pHDRImagePreview = nullptr;
_QPreviewLabel* g_pPreviewImage = nullptr;

namespace {

HDRImagePreviewHost* s_pHost = nullptr;

QPushButton* ToolButton(const char* icon, const QString& toolTip, bool checkable)
{
    auto* button = new QPushButton();
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    button->setFlat(true);
    return button;
}

// The scroll value at the relative position r of the range 0..maximum.
void ScrollTo(QScrollBar* bar, float r) { bar->setValue(int(float(bar->maximum()) * r)); }

} // namespace

HDRImagePreviewHost::~HDRImagePreviewHost()
{
    if (s_pHost == this)
        s_pHost = nullptr;
}

// --- _QScrollArea ------------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::ClosedHand);
        m_PressPos = event->position().toPoint();
        m_iDragDistance2 = 0;
        m_bLeftButtonPress = event->button() == Qt::LeftButton;
        m_uiScrollStartX = quint32(horizontalScrollBar()->value());
        m_uiScrollStartY = quint32(verticalScrollBar()->value());
        if (!m_bPressed) {
            m_bPressed = true;
            update();
        }
    }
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
        if (event->button() == Qt::RightButton)
            emit SigSwapImage(false);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bPaintMode && event->button() == Qt::LeftButton)
        emit doubleClick();
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPaintMode && !QApplication::overrideCursor()) {
        const QPoint pos = event->position().toPoint();
        const qint32 dx = m_PressPos.x() - pos.x();
        const qint32 dy = m_PressPos.y() - pos.y();
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiScrollStartX, m_uiScrollStartY);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// --- _QPreviewLabel ----------------------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(QWidget* parent) : QLabel(parent) {}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // The picture pixel under the pointer.
    QPoint pos = event->position().toPoint();
    const QSize label = size();
    const QSize picture = g_pHDRImagePreview ? g_pHDRImagePreview->PixmapSize() : label;
    if (label.width() > 0 && label.height() > 0)
        pos = QPoint(int(qint64(pos.x()) * picture.width() / label.width()),
                     int(qint64(pos.y()) * picture.height() / label.height()));
    emit wheelZoom(event->angleDelta().y(), pos);
    event->accept();
}

// --- HDRImagePreview ---------------------------------------------------------------------

void HDRImagePreview::SetHost(HDRImagePreviewHost* host) { s_pHost = host; }

HDRImagePreviewHost* HDRImagePreview::Host() { return s_pHost; }

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar) : QWidget(parent)
{
    Q_UNUSED(paintToolBar);
    g_pHDRImagePreview = this;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    CreateControls(imageToolBar);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    m_pScrollArea = new _QScrollArea(this);
    row->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;

    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
    if (g_pPreviewImage == m_pPreviewLabel)
        g_pPreviewImage = nullptr;
}

void HDRImagePreview::CreateControls(QToolBar* imageToolBar)
{
    COptions* options = COptions::getInstance();
    m_pPreviewModeButton = ToolButton("PreviewMode", tr("Vorschaumodus an/aus"), true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pRealTimeModeButton = ToolButton("RealtimeMode", tr("Echtzeitberechnung an/aus"), true);
    m_pRealTimeModeButton->setChecked(options->m_bAutoRecalculation);
    m_pRefreshButton = ToolButton("RealtimeModeRefresh", tr("neu berechnen"), false);
    m_pRefreshButton->setEnabled(!options->m_bAutoRecalculation);
    m_pActualSizeButton = ToolButton("Zoom1to1", tr("Originalgröße"), false);
    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  1000, 5, 1, false, QStringLiteral(" "), false);
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->m_bUpdateWhileDragging = true;
    m_pZoomSlider->m_bResetOnDoubleClick = false;
    m_pFitToScreenButton = ToolButton("ZoomFit2Screen", tr("passende Größe"), true);

    if (imageToolBar) {
        m_pPreviewModeAction = imageToolBar->addWidget(m_pPreviewModeButton);
        imageToolBar->addWidget(m_pRealTimeModeButton);
        imageToolBar->addWidget(m_pRefreshButton);
        imageToolBar->addSeparator();
        imageToolBar->addWidget(m_pActualSizeButton);
        imageToolBar->addWidget(m_pZoomSlider);
        imageToolBar->addWidget(m_pFitToScreenButton);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(m_pPreviewModeButton), static_cast<QWidget*>(m_pRealTimeModeButton),
                           static_cast<QWidget*>(m_pRefreshButton), static_cast<QWidget*>(m_pActualSizeButton),
                           static_cast<QWidget*>(m_pZoomSlider), static_cast<QWidget*>(m_pFitToScreenButton)}) {
            w->setParent(this);
            w->hide();
        }
    }
    SetButtonIconsByState();

    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pRealTimeModeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
}

int HDRImagePreview::Zoom() const { return m_pZoomSlider->GetValueInt(); }

bool HDRImagePreview::IsFitMode() const { return m_pFitToScreenButton->isChecked(); }

void HDRImagePreview::SetZoom(int value)
{
    m_pZoomSlider->SetValueInt(value < 5 ? 5 : value > 1000 ? 1000 : value);
}

// --- pictures ------------------------------------------------------------------------------

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    const QSize labelBefore = m_pPreviewLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    m_PixmapSize = pixmap.size();
    m_pPreviewLabel->setPixmap(pixmap);
    for (int i = 0; i < 3; ++i)
        m_FrameColor[i] = IExposure::sm_pbBackgroundColor[i];
    updateFrameColor(m_bAmbient);
    resizeLabel(false);
    if (m_pPreviewLabel->size() == labelBefore) {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    m_bCleared = false;
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    m_pZoomSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    m_bCleared = true;
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    if (!s_pHost)
        return;
    SetPixmap(bSource ? s_pHost->GetSourceImage() : s_pHost->GetResultImage());
}

void HDRImagePreview::FitToScreen()
{
    fitToScreenClicked();
    m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::CenterImageToScreen()
{
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

void HDRImagePreview::MoveToPosition(float x, float y)
{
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
    if (histogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = histogram;
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    QString sheet;
    if (bAmbient)
        sheet = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                    .arg(m_FrameColor[0])
                    .arg(m_FrameColor[1])
                    .arg(m_FrameColor[2]);
    else
        sheet = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(HDRShellServices::ReplaceCodes(sheet));
    m_bAmbient = bAmbient;
}

// --- zoom and navigation ---------------------------------------------------------------------

void HDRImagePreview::zoomInClicked()
{
    const int z = Zoom();
    SetZoom(z / 25 * 25 + 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int z = Zoom();
    SetZoom(z % 25 == 0 ? z - 25 : z / 25 * 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    const int z = Zoom();
    const float steps = float(iDelta) / 120.0f;
    int value = z;
    if (steps > 0.0f) {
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
    // The effect panel's point of interest follows when it exists (it joins later).
    Q_UNUSED(iPos);
}

void HDRImagePreview::actualSizeClicked()
{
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
    const QSize area = m_pScrollArea->size();
    const unsigned pw = unsigned(m_PixmapSize.width());
    const unsigned ph = unsigned(m_PixmapSize.height());
    // Nothing to fit: an empty picture (or none yet) keeps the zoom.
    if (pw == 0 || ph == 0 || area.width() <= 0 || area.height() <= 0)
        return;
    int zoom;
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
    if (bKeepScrollBarPos) {
        rx = h->maximum() > 0 ? float(h->value()) / float(h->maximum()) : 0.5f;
        ry = v->maximum() > 0 ? float(v->value()) / float(v->maximum()) : 0.5f;
    }
    const float f = float(Zoom()) / 100.0f;
    m_pPreviewLabel->resize(int(float(m_PixmapSize.width()) * f), int(float(m_PixmapSize.height()) * f));
    ScrollTo(h, rx);
    ScrollTo(v, ry);
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    const float mh = float(h->maximum()), mv = float(v->maximum());
    h->setValue(mh > 0.0f ? int(float(uiScrollStartX) + float(iDeltaX) / mh * mh) : 0);
    v->setValue(mv > 0.0f ? int(float(uiScrollStartY) + float(iDeltaY) / mv * mv) : 0);
}

// --- calculation-mode controls ----------------------------------------------------------------

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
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
    if (enabled && s_pHost)
        s_pHost->PreviewChangeCounted();
    if (!m_bIgnoreNextRefreshEnable)
        m_pRefreshButton->setEnabled(enabled);
    SetNextRefreshButtonEnabledIgnore(false);
}

bool HDRImagePreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::SetInitialButtonState()
{
    SetPreviewButtonVisible(true);
    COptions* options = COptions::getInstance();
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pRealTimeModeButton->setChecked(options->m_bAutoRecalculation);
    m_pRefreshButton->setEnabled(!options->m_bAutoRecalculation);
    m_pFitToScreenButton->setChecked(false);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_SetHeatmapMode(0);
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(visible);
    else
        m_pPreviewModeButton->setVisible(visible);
}
