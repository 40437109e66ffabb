// HDRPanoramaView: the 360-degree panorama viewer, its view area and its view.

#include "views/hdrpanoramaview.h"

#include "core/MP_calc_panorama.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "engine/foundation_folders.h"
#include "gui/hdrcursor.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrtooltip.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace
{
// Empty until SetScreenSizeSource installs a source; DefaultScreenSize falls back to the primary
// screen then.
HDRPanoramaView::ScreenSizeSource s_ScreenSizeSource;
// When set, replaces MP_UI_GetActualTime in Now, so frame timing can be driven from outside.
HDRPanoramaView::Clock s_Clock;

// The installed source wins; otherwise the primary screen's geometry is used, and 1440 x 900 only
// when there is no screen at all.
QSize DefaultScreenSize()
{
    if (s_ScreenSizeSource)
        return s_ScreenSizeSource();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1440, 900);
}

// calcView takes the difference of two calls as its frame time, and showEvent passes that time to
// QTimer::start, so it is read as milliseconds.
double Now() { return s_Clock ? s_Clock() : MP_UI_GetActualTime(); }

// The pitch stops just short of straight up and down.
const float fPITCH_LIMIT = 1.5707963f;

// The key is translated in the HDRPanoramaView context before HDRToolTipText formats it.
QString Tooltip(const char* key)
{
    return HDRToolTipText(HDRPanoramaView::tr(key));
}
} // namespace

// --- panoviewQScrollArea ----------------------------------------------------------------

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

// The press point is the joystick centre: mouseMoveEvent measures every later drag offset from it.
void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPosition = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) { QScrollArea::mouseReleaseEvent(event); }

// Only moves with a button held reach the view area (the view over it does not track
// the mouse): the drag works like a joystick, the offset from the press point sets
// the turning speed.
void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton) {
        const QPoint p = event->position().toPoint();
        // The offset is press minus current point, so dragging 100 pixels to the right sends dx =
        // -100, and dragging upwards gives a positive dy.
        emit cursorDrag(m_PressPosition.x() - p.x(), m_PressPosition.y() - p.y());
    }
    QScrollArea::mouseMoveEvent(event);
}

// The wheel zooms, except while the left button drags; it never scrolls the area.
void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // Accepted even when ignored, so the turn never reaches the scroll area's own scrolling or a
    // parent.
    event->accept();
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

// --- panoviewQLabel ---------------------------------------------------------------------

panoviewQLabel::panoviewQLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(false); }

// Source mode replaces the label's pixels instead of blending, and the pixmap is stretched over
// the whole label rectangle.
void panoviewQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), pixmap());
}

// --- HDRPanoramaView --------------------------------------------------------------------

void HDRPanoramaView::SetScreenSizeSource(ScreenSizeSource source) { s_ScreenSizeSource = std::move(source); }

void HDRPanoramaView::SetClock(Clock clock) { s_Clock = std::move(clock); }

// Tries a 2:1 view at 90 % of the screen width, shrinking by 5 % until the height fits; both sides
// are rounded down to multiples of 32. A 1920 x 1080 screen gives 1728 x 864 on the first try. The
// 17th try is taken whatever its height.
QSize HDRPanoramaView::ViewSizeForScreen(const QSize& screen)
{
    const float sw = float(screen.width());
    float f = 0.9f;
    int w = 0, h = 0;
    for (int size = 1;; ++size) {
        w = int(f * sw) / 32 * 32;
        h = int(f * sw * 0.5f) / 32 * 32;
        if (h < screen.height() || size == 17)
            break;
        f -= 0.05f;
    }
    return QSize(w, h);
}

// The file shared by WriteInvertSettings and ReadInvertSettings.
QString HDRPanoramaView::PanoramaIniPath() { return Helper::GetUserFolder() + QStringLiteral("/panorama.ini"); }

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    // The view size is fixed here once: the scroll area, the label and calcView's render buffer
    // all use it.
    const QSize view = ViewSizeForScreen(DefaultScreenSize());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("Panorama Viewer"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLayout->addLayout(column);

    m_pScrollArea = new panoviewQScrollArea(this);
    column->addWidget(m_pScrollArea, 0);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::DragDirection);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(view);
    m_pScrollArea->setMouseTracking(true);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    m_pLabel = new panoviewQLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pLabel);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(view);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    auto makeButton = [this, buttons](const QString& text, const char* icon, int width, Qt::Alignment alignment,
                                      bool checkable, const char* tooltipKey) {
        auto* button = new QPushButton(text, this);
        if (icon)
            button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
        button->setFixedSize(width, 34);
        button->setCheckable(checkable);
        button->setChecked(false);
        button->setToolTip(Tooltip(tooltipKey));
        buttons->addWidget(button, 0, alignment);
        return button;
    };
    // Every button starts unchecked; only the two invert buttons and the automatic button are
    // checkable.
    m_pResetButton = makeButton(tr("Panorama Reset"), nullptr, 106, Qt::AlignLeft | Qt::AlignBottom, false,
                                QT_TR_NOOP("tooltip Panoramaview reset"));
    m_pMouseVertikalInvertButton = makeButton(QString(), "MouseInvertVertikal", 34, Qt::AlignRight | Qt::AlignBottom,
                                              true, QT_TR_NOOP("tooltip Panoramaview MouseVertikalInvert"));
    m_pMouseHorizontalInvertButton =
        makeButton(QString(), "MouseInvertHorizontal", 34, Qt::AlignLeft | Qt::AlignBottom, true,
                   QT_TR_NOOP("tooltip Panoramaview MouseHorizontalInvert"));
    m_pAutoButton = makeButton(tr("Panorama Automatic"), nullptr, 106, Qt::AlignLeft | Qt::AlignBottom, true,
                               QT_TR_NOOP("tooltip Panoramaview automatic"));
    m_pExitButton = makeButton(tr("Panorama Exit"), nullptr, 106, Qt::AlignRight | Qt::AlignBottom, false,
                               QT_TR_NOOP("tooltip Panoramaview verlassen"));
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pMouseVertikalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pMouseHorizontalInvertButton, &QPushButton::clicked, this,
            &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // The motion state is set before the first show; the tour step is zeroed afterwards because
    // resetClicked leaves it alone.
    resetClicked();
    m_iTourStep = 0;
}

HDRPanoramaView::~HDRPanoramaView() = default;

// Closes by rejecting, which ends in done and stops the timer.
void HDRPanoramaView::CloseControlled() { reject(); }

// The start position: slightly zoomed in, easing out to zoom 1 and turning slowly by
// itself until the speed has decayed. The tour keeps its step.
void HDRPanoramaView::resetClicked()
{
    m_bRedraw = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    // 0.003 radians per 30 ms, decayed by calcView until it drops below the idle threshold.
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    StopTour();
}

// Keeps the automatic button in line with the flag; drags and wheel turns end a tour through here.
void HDRPanoramaView::StopTour()
{
    m_bTour = false;
    if (m_pAutoButton)
        m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    // The first frame at once; its duration sets the frame interval.
    m_bRedraw = true;
    calcView();
    // A first frame of 20 ms gives a timer interval of 31 ms; the interval is measured again only
    // at the next show.
    m_fFrameInterval = 1.5f * m_pLabel->m_fFrameTime + 1.0f;
    // A spontaneous show (after the window was minimised) keeps the running timer
    // instead of stacking another one.
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    }
    m_pTimer->start(int(m_fFrameInterval));
    // The invert switches are reread on every show.
    ReadInvertSettings();
    HDRInfoDialog::showEvent(event);
}

void HDRPanoramaView::calcView()
{
    const double start = Now();
    // Four bytes per view pixel, multiplied in 64 bits.
    const uint64_t bytes = uint64_t(m_iViewWidth) * uint64_t(m_iViewHeight) * 4u;
    auto* buffer = static_cast<uint32_t*>(MP_UpdateBuffer(bytes));
    const float z0 = m_fZoom;
    // Idle: zoom within 0.01 of its target, both speeds below 0.0001, no redraw requested and no
    // tour. The frame time then stays as it was.
    if (std::fabs(z0 - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
        std::fabs(m_fPitchSpeed) < 0.0001f && !m_bRedraw && !m_bTour)
        return;

    // Every rate is per 30 ms, whatever the interval.
    const float T = m_fFrameInterval;
    // With a 31 ms interval, step is about 1.03, so motion per second does not depend on the timer
    // rate.
    const float step = T / 30.0f;
    m_fYaw += m_fYawSpeed * step;
    m_fPitch += m_fPitchSpeed * step;
    // At the limit the vertical motion stops rather than bouncing back.
    if (m_fPitch <= -fPITCH_LIMIT) {
        m_fPitch = -fPITCH_LIMIT;
        m_fPitchSpeed = 0.0f;
    } else if (m_fPitch >= fPITCH_LIMIT) {
        m_fPitch = fPITCH_LIMIT;
        m_fPitchSpeed = 0.0f;
    }
    if (m_bTour) {
        // During a tour yaw and pitch are functions of the step counter alone, overriding the
        // speeds; pitch stays within 0.24 radians of level.
        m_iTourStep += 4;
        const float a = float(m_iTourStep) * 1.3f, b = float(m_iTourStep) * 1.2f;
        const double pi = double(3.1415927f);
        const double t = double(T) / 30.0;
        m_fYaw = float(pi * std::sin(a * 0.000473 * t) + 0.7721 * pi * std::cos(a * 0.000179 * t));
        m_fPitch = float(0.12 * std::cos(b * 0.0037 * t) + 0.12 * std::sin(b * 0.0017 * t));
    } else {
        // 5 % decay per 30 ms: a yaw speed of 0.003 becomes 0.00285 after one 30 ms frame.
        m_fYawSpeed *= 1.0f - 0.05f * step;
        m_fPitchSpeed *= 1.0f - 0.05f * step;
    }
    // Each 30 ms closes 10 % of the remaining gap: zoom 1.3 towards 1.0 becomes 1.27.
    m_fZoom = z0 + (m_fZoomTarget - z0) * 0.1f * step;

    int width = 0, height = 0;
    // Without a picture source or with an empty picture, the label keeps its old pixmap, but the
    // frame time and redraw flag are still updated.
    const unsigned short* picture = m_PictureSource ? m_PictureSource(&width, &height) : nullptr;
    if (picture && buffer && width > 0 && height > 0) {
        MP_MT_CalcPanoramaView(m_iViewWidth, m_iViewHeight, m_iViewWidth, width, height, picture, m_fYaw, m_fPitch,
                               m_fZoom, buffer);
        // The image wraps the buffer without copying, so the pixmap is made from it before the
        // next frame reuses the buffer.
        QImage image(reinterpret_cast<const uchar*>(buffer), m_iViewWidth, m_iViewHeight, m_iViewWidth * 4,
                     QImage::Format_RGB32);
        HDRPixmapCreator creator(&image);
        m_pLabel->setPixmap(creator.m_Pixmap);
    }
    // Stored on the label for showEvent's interval calculation.
    m_pLabel->m_fFrameTime = float(Now() - start);
    m_bRedraw = false;
}

// The drag offset (dx, dy) sets the speeds, gentler when zoomed in.
void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // At zoom 1 a 100-pixel horizontal offset gives a yaw speed of 0.0133 per 30 ms; at zoom 4 the
    // square root halves it to 0.0067. The pitch divisor is negative unless inverted.
    const float s = std::sqrt(m_fZoom);
    m_fYawSpeed = 2.0f * float(iDeltaX) / ((m_bMouseHorizontalInvert ? -15000.0f : 15000.0f) * s);
    m_fPitchSpeed = 2.0f * float(iDeltaY) / ((m_bMouseVertikalInvert ? 7500.0f : -7500.0f) * s);
    StopTour();
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // Scales the current zoom, not the pending target: a turn of 120 at zoom 1 aims at 1.48, and
    // -120 at 0.52; the target is clamped to 0.5..5.
    const float target = (float(iDelta) * 0.004f + 1.0f) * m_fZoom;
    m_fZoomTarget = target < 0.5f ? 0.5f : (target > 5.0f ? 5.0f : target);
    StopTour();
}

void HDRPanoramaView::autoClicked()
{
    // The tour continues from its stored step; the speeds are cleared and the zoom eases back to
    // 1.
    if (m_pAutoButton->isChecked()) {
        m_bTour = true;
        m_fYawSpeed = 0.0f;
        m_fPitchSpeed = 0.0f;
        m_fZoomTarget = 1.0f;
    } else {
        m_bTour = false;
    }
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    // The button's state is the setting; it is written at once so the next show reads it back.
    m_bMouseVertikalInvert = m_pMouseVertikalInvertButton->isChecked();
    WriteInvertSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pMouseHorizontalInvertButton->isChecked();
    WriteInvertSettings();
}

void HDRPanoramaView::WriteInvertSettings() const
{
    QSettings settings(PanoramaIniPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("mousevertikalinvert"), m_bMouseVertikalInvert);
    settings.setValue(QStringLiteral("mousehorizontalinvert"), m_bMouseHorizontalInvert);
}

// Without a file the switches stay as they are.
void HDRPanoramaView::ReadInvertSettings()
{
    // Missing keys in an existing file read as false.
    const QString path = PanoramaIniPath();
    if (!QFile::exists(path))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    m_bMouseVertikalInvert = settings.value(QStringLiteral("mousevertikalinvert"), false).toBool();
    m_bMouseHorizontalInvert = settings.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
    m_pMouseVertikalInvertButton->setChecked(m_bMouseVertikalInvert);
    m_pMouseHorizontalInvertButton->setChecked(m_bMouseHorizontalInvert);
}

void HDRPanoramaView::exitClicked() { close(); }

// The timer goes with the showing; the viewer has no help column, so the base
// dialog's handling of it is left out.
void HDRPanoramaView::done(int r)
{
    // Deleted so that the next showEvent builds a fresh timer with a newly measured interval.
    if (m_pTimer) {
        m_pTimer->stop();
        delete m_pTimer;
        m_pTimer = nullptr;
    }
    QDialog::done(r);
}
