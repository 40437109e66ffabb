/*
 * Shows a grid of borrowed 8-bit RGB images that can be zoomed and panned, and lets the user pick
 * one. The view turns mouse and wheel input into signals. The browser's slots and the keyboard
 * shortcuts only move the target zoom and centre. A timer-driven calcView eases the shown zoom and
 * centre towards those targets, lays out the grid from the lookup tables and paints every cell
 * into a private surface. It then hands that surface to the label as a pixmap. showEvent resets
 * the state, times a few redraws to choose the frame interval and starts the timer; done stops it
 * again.
 */
#include "panels/hdralgorithmbrowser.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "gui/GUI_BaseLabel.h"
#include "gui/ShortcutHelper.h"
#include "gui/hdrcursor.h"
#include "gui/hdrpixmapcreator.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

// One row of a grid table: up to `count` images fit into columns x rows cells.
struct SBrowserGridRow
{
    int count;
    int columns;
    int rows;
};

// The last row of each table holds every count above the one before it.
const SBrowserGridRow kLandscapeGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16},
};

const SBrowserGridRow kPortraitGrid[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 1},    {8, 4, 2},    {10, 5, 2},   {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},   {27, 9, 3},   {30, 10, 3},  {40, 10, 4},  {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},  {80, 16, 5},  {90, 18, 5},  {120, 20, 6}, {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9}, {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {546, 42, 13},
};

// Picks the first row whose count is at least the image count. Landscape traces: 7 gives {8,4,2},
// so 4 columns and 2 rows; 0 or a negative count gives {1,1,1}; 600 gives the last row, 32 x 16.
template <size_t N>
void LookUpGrid(const SBrowserGridRow (&table)[N], int count, int* columns, int* rows)
{
    // Counts beyond every row fall back to the last row.
    const SBrowserGridRow* row = &table[N - 1];
    for (const SBrowserGridRow& r : table) {
        if (count <= r.count) {
            row = &r;
            break;
        }
    }
    *columns = row->columns;
    *rows = row->rows;
}

// The frame interval a measured redraw time gives: the next of the common
// display rates that leaves the redraw time to spare.
float QuantisedFrameInterval(float raw)
{
    // Example: 20 ms is not below 16 but is below 32, so 33.33 is chosen. Anything from 65 up
    // gives 100.
    if (raw < 16.0f)
        return 16.66f;
    if (raw < 32.0f)
        return 33.33f;
    if (raw < 49.0f)
        return 50.0f;
    if (raw < 65.0f)
        return 66.66f;
    return 100.0f;
}

// The text is wrapped as HTML, so the tooltip shows as a heading.
QString BrowserToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// The default clock, which Install falls back to; g_pBrowserClock is what Get hands out.
HDRAlgorithmBrowserClock g_CoreBrowserClock;
HDRAlgorithmBrowserClock* g_pBrowserClock = &g_CoreBrowserClock;

} // namespace

// --- clock -----------------------------------------------------------------------------------

HDRAlgorithmBrowserClock::~HDRAlgorithmBrowserClock() = default;

double HDRAlgorithmBrowserClock::Now() { return MP_UI_GetActualTime(); }

double HDRAlgorithmBrowserClock::Since(double start) { return MP_UI_CalcTimeDifference(start); }

HDRAlgorithmBrowserClock* HDRAlgorithmBrowserClock::Get() { return g_pBrowserClock; }

HDRAlgorithmBrowserClock* HDRAlgorithmBrowserClock::Install(HDRAlgorithmBrowserClock* clock)
{
    // Install reports the default clock as nullptr, so a caller can pass the result straight back
    // to Install to restore whatever was there before.
    HDRAlgorithmBrowserClock* previous = g_pBrowserClock;
    g_pBrowserClock = clock ? clock : &g_CoreBrowserClock;
    return previous == &g_CoreBrowserClock ? nullptr : previous;
}

// --- view ------------------------------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

algorithmviewQScrollArea::~algorithmviewQScrollArea() = default;

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The last position is read by calcView for hover testing; the view has mouse tracking on, so
    // it updates without a button held.
    m_LastPos = pos;
    // The delta is previous minus current, so dragging right by 10 px emits -10 for x; cursorDrag
    // negates it again.
    if (m_bLeftButtonDown)
        emit cursorDrag(m_PreviousPos.x() - pos.x(), m_PreviousPos.y() - pos.y());
    m_PreviousPos = pos;
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_PreviousPos = pos;
        // The press position is kept only on the first left press, so the click test in
        // mouseReleaseEvent measures from where the drag began.
        if (!m_bLeftButtonDown) {
            m_PressPos = pos;
            m_bLeftButtonDown = true;
        }
    } else if (event->button() == Qt::RightButton) {
        // calcView reads this flag to show the reference image in the hovered cell.
        m_bRightButtonDown = true;
    }
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bLeftButtonDown = false;
        // A click, not a drag: the release lies within 4 pixels of the press.
        if (std::abs(pos.x() - m_PressPos.x()) <= 4 && std::abs(pos.y() - m_PressPos.y()) <= 4)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButtonDown = false;
    }
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // Wheel input is ignored while dragging, so zoom and pan do not mix.
    if (m_bLeftButtonDown)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClick(); }

void algorithmviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

algorithmviewQLabel::algorithmviewQLabel(QWidget* parent) : QLabel(parent) {}

algorithmviewQLabel::~algorithmviewQLabel() = default;

void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Source mode replaces the label's pixels outright, and the pixmap is stretched over the whole
    // label rect.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), shown);
}

// --- browser ---------------------------------------------------------------------------------

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    // The view takes half as much height as width, as wide as the screen allows.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1024, 768);
    // Tries 90% of the screen width first and shrinks by 5% a step until half the width fits the
    // screen height. At 1920 x 1080 the first try gives 1728 x 864, which fits. If 17 tries never
    // fit, the last size computed stands.
    float f = 0.9f;
    for (int step = 0; step < 17; ++step) {
        m_iViewWidth = int(f * float(screen.width()));
        m_iViewHeight = int(0.5f * f * float(screen.width()));
        if (m_iViewHeight < screen.height())
            break;
        f -= 0.05f;
    }

    setWindowTitle(tr("Varianten-Browser"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(column);

    m_pView = new algorithmviewQScrollArea(this);
    m_pView->setAlignment(Qt::AlignCenter);
    m_pView->setCursor(HDRCursor::OpenHand);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a frame the label covers the viewport exactly, so mouse positions
    // are positions on the drawing surface.
    m_pView->setFrameShape(QFrame::NoFrame);
    // The view and the label both get the surface size, so one surface pixel maps to one view
    // pixel.
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    connect(m_pView, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pView, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pView, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pView, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    column->addWidget(m_pView);

    m_pLabel = new algorithmviewQLabel(m_pView);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pLabel->setMouseTracking(true);
    // The label is the scroll area's widget, but its scroll bars are off; panning comes from
    // calcView's centre, not from scrolling.
    m_pView->setWidget(m_pLabel);

    auto* buttons = new QHBoxLayout();
    m_pCloseButton = new QPushButton(tr("Browser schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(BrowserToolTip(tr("tooltip VariantenBrowser schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(buttons);

    // Created at the view size; calcView recreates it if it is null.
    m_Surface = QImage(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::SetImageBufferPointer(unsigned char* image, int index, int width, int height)
{
    if (!image || index < 0 || index >= MaxImages)
        return;
    // Only the pointer is kept, so the buffer must outlive its use here. It needs width x height x
    // 3 bytes, since calcView reads rows of 3 x width bytes.
    m_pImages[index] = image;
    m_iImageWidths[index] = width;
    m_iImageHeights[index] = height;
    // 0.05 is the lower clamp of the grow-in, so the image starts growing from its smallest size.
    m_fGrowIn[index] = 0.05f;
}

void HDRAlgorithmBrowser::ClearImageBufferPointers()
{
    for (int i = 0; i < MaxImages; ++i) {
        m_pImages[i] = nullptr;
        m_iImageWidths[i] = 0;
        m_iImageHeights[i] = 0;
    }
}

// Rebuilds every shortcut, deleting earlier ones first, so calling it again does not leave
// duplicates.
void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    struct SCommand
    {
        const char* name;
        void (HDRAlgorithmBrowser::*slot)();
    };
    // Entry i serves m_pShortcuts[i], so the order must follow EShortcut; Shortcut(which) indexes
    // by that enum.
    static const SCommand kCommands[eShortcutCount] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},
    };
    helper->SetCategory(QStringLiteral("HDRAlgorithmBrowser"));
    for (int i = 0; i < eShortcutCount; ++i) {
        delete m_pShortcuts[i];
        m_pShortcuts[i] = nullptr;
        QShortcut* shortcut = helper->CreateShortcut(this, QLatin1String(kCommands[i].name));
        // A command without a configured key sequence gets no shortcut.
        if (shortcut && shortcut->key().isEmpty()) {
            delete shortcut;
            shortcut = nullptr;
        }
        // A missing or empty shortcut leaves the slot null, and Shortcut() then returns null.
        if (!shortcut)
            continue;
        connect(shortcut, &QShortcut::activated, this, kCommands[i].slot);
        m_pShortcuts[i] = shortcut;
    }
}

void HDRAlgorithmBrowser::GridForCount(int count, bool portrait, int* columns, int* rows)
{
    if (portrait)
        LookUpGrid(kPortraitGrid, count, columns, rows);
    else
        LookUpGrid(kLandscapeGrid, count, columns, rows);
}

// --- commands --------------------------------------------------------------------------------

float HDRAlgorithmBrowser::ZoomStep() const
{
    // With the initial maximum of 2.2 a step is 0.6 for up to 150 images and 0.3 above that.
    return (m_fMaxZoom - 1.0f) * (m_iImageCount <= 150 ? 0.5f : 0.25f);
}

// Not below 1 and not beyond the zoom at which the images show at their own size;
// when that zoom is itself below 1 (images smaller than their cells) it wins, so
// every zoom command lands on it.
void HDRAlgorithmBrowser::ZoomBy(float delta)
{
    m_fTargetZoom = std::min(std::max(m_fTargetZoom + delta, 1.0f), m_fMaxZoom);
}

void HDRAlgorithmBrowser::shortcutZoomIn() { ZoomBy(ZoomStep()); }

void HDRAlgorithmBrowser::shortcutZoomOut() { ZoomBy(-ZoomStep()); }

// Moves the target centre, each value kept within its margins.
void HDRAlgorithmBrowser::MoveCenterBy(float dx, float dy)
{
    // The margins are half a cell, set in calcView. With 4 columns the centre stays within
    // 0.125..0.875, so the outer cells can reach the middle of the view but no further.
    m_fTargetCenterX = MP_clamp(m_fTargetCenterX + dx, m_fMarginX, 1.0f - m_fMarginX);
    m_fTargetCenterY = MP_clamp(m_fTargetCenterY + dy, m_fMarginY, 1.0f - m_fMarginY);
}

// Moves the centre by one cell width. Since a larger centre shifts the cells right on screen,
// moving left brings the cells to the left into view.
void HDRAlgorithmBrowser::shortcutMoveLeft() { MoveCenterBy(1.0f / float(std::max(1, m_iGridColumns)), 0.0f); }

void HDRAlgorithmBrowser::shortcutMoveRight() { MoveCenterBy(-1.0f / float(std::max(1, m_iGridColumns)), 0.0f); }

void HDRAlgorithmBrowser::shortcutMoveUp() { MoveCenterBy(0.0f, 1.0f / float(std::max(1, m_iGridRows))); }

void HDRAlgorithmBrowser::shortcutMoveDown() { MoveCenterBy(0.0f, -1.0f / float(std::max(1, m_iGridRows))); }

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fTargetZoom = 1.0f;
    shortcutToCenter();
}

void HDRAlgorithmBrowser::shortcutToCenter()
{
    m_fTargetCenterX = 0.5f;
    m_fTargetCenterY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::doubleClick()
{
    // A double click over empty space stores -1 and leaves the browser open; only a hovered image
    // closes it with that index.
    m_iResultIndex = m_iHoveredIndex;
    if (m_iResultIndex >= 0)
        close();
}

// The step scales with the frame interval. One wheel notch of 120 at 16.66 ms adds about 0.2 to
// the target zoom.
void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta) { ZoomBy(float(iDelta) * m_fFrameInterval * 0.0001f); }

void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // A zero zoom is treated as 1, to avoid dividing by zero.
    const float zoom = m_fZoom != 0.0f ? m_fZoom : 1.0f;
    // Pixel deltas become fractions of the view, divided by the zoom so that the content follows
    // the mouse. Dragging right by 100 px on a 1000 px view at zoom 2 moves the centre by 0.05.
    MoveCenterBy(-float(iDeltaX) / float(m_iViewWidth) / zoom, -float(iDeltaY) / float(m_iViewHeight) / zoom);
}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    // Releasing over empty space keeps the current reference.
    if (m_iHoveredIndex >= 0)
        m_iReferenceIndex = m_iHoveredIndex;
}

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::CloseControlled()
{
    // -2 tells a controlled close apart from -1 (closed with no choice) and from a chosen index.
    m_iResultIndex = -2;
    reject();
}

void HDRAlgorithmBrowser::done(int r)
{
    // Deleting the timer stops redraws once the dialog ends; showEvent creates a new one.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(r);
}

// --- showing and redrawing -------------------------------------------------------------------

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    m_iHoveredIndex = -1;
    m_iResultIndex = -1;
    // A right button held when the browser was last closed must not carry over into this showing.
    m_pView->m_bRightButtonDown = false;
    m_fMaxZoom = 2.2f;
    m_fTargetZoom = m_fZoom = 1.0f;
    m_fTargetCenterX = m_fCenterX = 0.5f;
    m_fTargetCenterY = m_fCenterY = 0.5f;

    // The frame interval: five timed redraws after a first one, with room to spare.
    calcView();
    HDRAlgorithmBrowserClock* clock = HDRAlgorithmBrowserClock::Get();
    const double start = clock->Now();
    for (int i = 0; i < 5; ++i)
        calcView();
    const float raw = float(clock->Since(start) / 5.0 * 1.5);
    m_fFrameInterval = QuantisedFrameInterval(raw);
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("Synctime %f to %f\n", double(raw), double(m_fFrameInterval));

    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    // The interval is truncated for the timer (16.66 gives 16 ms), while the easing in calcView
    // uses the float.
    m_pTimer->start(int(m_fFrameInterval));
    HDRInfoDialog::showEvent(event);
}

bool HDRAlgorithmBrowser::ValidImage(int index) const
{
    return index >= 0 && index < MaxImages && m_pImages[index] && m_iImageWidths[index] > 0 &&
           m_iImageHeights[index] > 0;
}

void HDRAlgorithmBrowser::DrawCaption(QPainter& painter, const QString& caption, int cx, int cy, int drawnWidth,
                                      int drawnHeight, bool hovered, bool referenceShown)
{
    const float W = float(m_iViewWidth), H = float(m_iViewHeight);
    QFont font(QStringLiteral("Arial"));
    // Size is W/240 plus the drawn width over 70, capped at 14 when hovered and 12 otherwise. At W
    // = 1728 and a drawn width of 126 that is 7.2 + 1.8, giving 9 points.
    font.setPointSize(std::max(1, int(W / 240.0f + std::min(float(drawnWidth) / 70.0f, hovered ? 14.0f : 12.0f))));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const int boxWidth = int(0.8f * W), boxHeight = int(0.1f * H);
    // The caption box is 80% of the view wide and 10% high, centred on the cell. It sits above the
    // image: its top is 0.45 of the drawn height plus 5% of the view above the cell centre.
    const QRect box(cx - boxWidth / 2, int(float(cy) - 0.45f * float(drawnHeight)) - int(0.05f * H), boxWidth,
                    boxHeight);
    painter.setOpacity(1.0);
    painter.setPen(QColor(16, 16, 16));
    // A dark copy offset by 2 px acts as a shadow under the coloured text.
    painter.drawText(box.translated(2, 2), Qt::AlignCenter, caption);
    QColor colour(176, 176, 176);
    if (referenceShown)
        colour = QColor(128, 255, 128);
    else if (hovered)
        colour = QColor(255, 255, 255);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, caption);
}

void HDRAlgorithmBrowser::calcView()
{
    const float interval = m_fFrameInterval;
    // Each redraw closes a share of the gap that grows with the interval. At 16.66 ms the zoom
    // closes about 17% of its gap and the centre about 27%.
    m_fZoom += (m_fTargetZoom - m_fZoom) * interval * 0.01f;
    m_fCenterX += (m_fTargetCenterX - m_fCenterX) * interval * 0.016f;
    m_fCenterY += (m_fTargetCenterY - m_fCenterY) * interval * 0.016f;
    if (m_Surface.isNull())
        m_Surface = QImage(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);
    if (m_Surface.isNull())
        return;

    QColor background, border;
    GUI::StyleCodeColor(QStringLiteral("STYLE_BACKGROUND+1"), background);
    // When the border colour code cannot be resolved, the background also falls back to a fixed
    // dark grey.
    if (!GUI::StyleCodeColor(QStringLiteral("STYLE_BORDERCOLOR"), border))
        background = QColor(46, 46, 46);
    m_Surface.fill(background);

    // The grid: the portrait table when the first image is taller than wide.
    bool portrait = false;
    // Only the first valid image decides the orientation, so mixed sizes all share one table.
    for (int i = 0; i < m_iImageCount && i < MaxImages; ++i) {
        if (ValidImage(i)) {
            portrait = m_iImageHeights[i] > m_iImageWidths[i];
            break;
        }
    }
    GridForCount(m_iImageCount, portrait, &m_iGridColumns, &m_iGridRows);
    // The margins feed MoveCenterBy's clamp: half a cell on each axis.
    m_fMarginX = 0.5f / float(std::max(1, m_iGridColumns));
    m_fMarginY = 0.5f / float(std::max(1, m_iGridRows));

    const int W = m_iViewWidth, H = m_iViewHeight;
    const float z = m_fZoom;
    // Integer cell sizes; the remainder of the view width or height stays as background.
    const int cellWidth = W / m_iGridColumns, cellHeight = H / m_iGridRows;
    // Until an image has been sized in this redraw, a placeholder fills most of its cell.
    int drawnWidth = int(0.95f * float(cellWidth) * z);
    int drawnHeight = int(0.95f * float(cellHeight) * z);
    const QPoint mouse = m_pView->m_LastPos;
    const bool rightHeld = m_pView->m_bRightButtonDown;
    // The reference preview tests against the hover found in the previous redraw, because this
    // redraw's hover is only known once its cell is reached.
    const int previousHovered = m_iHoveredIndex;
    int hovered = -1;
    m_iReferenceShownIn = -1;

    QPainter painter(&m_Surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int cells = m_iGridColumns * m_iGridRows;
    for (int i = 0; i < cells; ++i) {
        const int column = i % m_iGridColumns, row = i / m_iGridColumns;
        // A cell at relative grid position p shows at 0.5 + zoom * (p - (1 - centre)) of the view.
        const float px = (float(column) + 0.5f) / float(m_iGridColumns);
        const float py = (float(row) + 0.5f) / float(m_iGridRows);
        // Example: with 4 columns, zoom 1 and centre 0.5, column 0 has px 0.125 and lands at W x
        // 0.125. Raising the centre moves every cell right.
        const int cx = int(float(W) * (0.5f + z * (px - (1.0f - m_fCenterX))));
        const int cy = int(float(H) * (0.5f + z * (py - (1.0f - m_fCenterY))));
        if (i < m_iImageCount && ValidImage(i)) {
            const float fit = std::min(float(cellWidth) / float(m_iImageWidths[i]),
                                       float(cellHeight) / float(m_iImageHeights[i]));
            // Each valid image overwrites the maximum zoom, so the last valid image sets it. A 400
            // x 300 image in a 200 x 100 cell has a fit of 1/3, giving a maximum of about 3.16.
            m_fMaxZoom = 1.0f / (0.95f * fit);
            // The scale is capped at 1, so images are never drawn larger than their own pixel
            // size.
            const float scale = MP_clamp(0.95f * fit * z, 0.0f, 1.0f);
            // Earlier slots get a larger share and grow in sooner. With 10 images, slot 9 has
            // (1/10)^0.2, about 0.63.
            const float share = std::pow(float(m_iImageCount - i) / float(m_iImageCount), 0.2f);
            // At 16.66 ms and a share of 1 this adds 0.05 a frame, so an image grows from 0.05 to
            // full size in about 19 redraws.
            m_fGrowIn[i] = MP_clamp(m_fGrowIn[i] + 0.002f * interval * 1.5f * share, 0.05f, 1.0f);
            drawnWidth = int(float(m_iImageWidths[i]) * m_fGrowIn[i] * scale);
            drawnHeight = int(float(m_iImageHeights[i]) * m_fGrowIn[i] * scale);
            const QRect rect(cx - drawnWidth / 2, cy - drawnHeight / 2, drawnWidth, drawnHeight);
            // Hover is tested before the off-screen cull; a cell outside the view cannot contain
            // the mouse anyway.
            const bool isHovered = rect.contains(mouse);
            if (isHovered)
                hovered = i;
            if (rect.right() < 0 || rect.left() >= W || rect.bottom() < 0 || rect.top() >= H)
                continue;
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(1.0);
            // The QImage wraps the borrowed buffer without copying, with a stride of 3 x width
            // bytes.
            const QImage image(m_pImages[i], m_iImageWidths[i], m_iImageHeights[i], 3 * m_iImageWidths[i],
                               QImage::Format_RGB888);
            painter.drawImage(rect, image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

            QString caption = i < m_Captions.size() ? m_Captions[i] : QString();
            const int reference = m_iReferenceIndex;
            // While the right button is held over a cell that is not the reference, that cell
            // shows the reference image and caption instead, for side-by-side comparison.
            const bool referenceShown = rightHeld && previousHovered == i && reference >= 0 && reference != i;
            if (referenceShown) {
                m_iReferenceShownIn = i;
                caption = reference < m_Captions.size() ? m_Captions[reference] : QString();
                if (ValidImage(reference)) {
                    const QImage ref(m_pImages[reference], m_iImageWidths[reference], m_iImageHeights[reference],
                                     3 * m_iImageWidths[reference], QImage::Format_RGB888);
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    painter.drawImage(rect, ref);
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                }
            }
            // The reference gets a half-transparent dashed green frame, 4 px outside its image.
            if (i == reference) {
                QPen pen(QColor(128, 255, 128), 2, Qt::DashLine);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.5);
                painter.drawRect(rect.adjusted(-4, -4, 4, 4));
            }
            if (isHovered) {
                painter.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine));
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.75);
                painter.drawRect(rect);
            }
            DrawCaption(painter, caption, cx, cy, drawnWidth, drawnHeight, isHovered, referenceShown);
        } else {
            // Empty cells reuse the last drawn size, so placeholders match the size of the images
            // around them.
            const QRect rect(cx - drawnWidth / 2, cy - drawnHeight / 2, drawnWidth, drawnHeight);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(0.1);
            painter.fillRect(rect, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(QPen(border, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    painter.end();
    // The hover is published only after the whole grid is painted, so the next redraw's reference
    // test sees a complete result.
    m_iHoveredIndex = hovered;

    HDRPixmapCreator creator(&m_Surface);
    // The label keeps its previous picture if the conversion yields a null pixmap.
    if (!creator.m_Pixmap.isNull())
        m_pLabel->setPixmap(creator.m_Pixmap);
}
