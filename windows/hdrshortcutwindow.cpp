/*
 * Builds a read-only HTML page listing the program's keyboard shortcuts in ten categories and
 * shows it in a fixed-size text browser. Static tables pair each command's lookup name with a
 * translation key, and a CShortcutHelper supplies that command's key sequences, which KeyText
 * turns into readable, translated key names. CreateText must run before the page has content: it
 * rebuilds m_sText and loads it into the browser. browserClicked writes the same m_sText to
 * shortcuts.html in the user folder and passes the path to m_FileOpener when one is set. Showing
 * the dialog does not rebuild the page.
 */
#include "windows/hdrshortcutwindow.h"

#include "engine/foundation_folders.h"
#include "gui/ShortcutHelper.h"
#include "gui/hdrtooltip.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringConverter>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

#include <iterator>

namespace
{

// Appended as plain text after the translated version name and edition in the page's second
// heading line.
const char* const pcSHORTCUT_VERSION_TEXT = "V5.52.02653";

// One command of the overview: its name in shortcuts.ini and its description key.
struct SShortcutCommand
{
    // Looked up per category, so the same name in two tables (zoomIn, moveLeft, ...) is a separate
    // command in each.
    const char* name;
    // QT_TRANSLATE_NOOP only marks the key for extraction and leaves it untranslated; ShortcutText
    // translates it when the page is built.
    const char* description;
};

// Listed on the page in this order; a command the helper reports no shortcut for is left out of
// the page.
const SShortcutCommand kShortcutMenu[] = {
    {"newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
    {"openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
    {"saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
    {"saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
    {"loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
    {"loadExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct")},
    {"saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct")},
    {"sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
    {"exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
    {"getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct")},
    {"timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
    {"exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
    {"rawModuleAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct")},
    {"editExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]editExposureLatitudeAct")},
    {"editWeightMapsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]editWeightMapsAct")},
    {"postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
    {"rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
    {"batchProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingAct")},
    {"homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
    {"helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
    {"aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
    {"showInfoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showInfoAct")},
    {"showExifAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct")},
    {"showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
    {"frameColorAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct")},
};
// Commands of the "Other" lookup category; same rules as the menu table.
const SShortcutCommand kShortcutOther[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
    {"zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
    {"magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")},
};
// Only two commands here, so this category shows at most two entries.
const SShortcutCommand kShortcutRawModule[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomOut")},
};
// History viewer commands, looked up under the category name "HistoryViewer".
const SShortcutCommand kShortcutHistoryViewer[] = {
    {"previousPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage")},
    {"nextPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage")},
    {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart")},
    {"toEnd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd")},
    {"toPrev", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev")},
    {"toNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext")},
};
// Algorithm browser commands; order here is order on the page.
const SShortcutCommand kShortcutHDRAlgorithmBrowser[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
    {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
    {"toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
    {"select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
};
// Paint tool bar commands, looked up under "PaintToolBar".
const SShortcutCommand kShortcutPaintToolBar[] = {
    {"paintColorRedAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorRedAct")},
    {"paintColorGreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorGreenAct")},
    {"paintColorBlueAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorBlueAct")},
    {"paintBrushAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintBrushAct")},
    {"paintStampAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintStampAct")},
    {"paintSoftenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSoftenAct")},
    {"paintFlatAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFlatAct")},
    {"paintEraseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintEraseAct")},
    {"paintSizeMinusAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMinusAct")},
    {"paintSizePlusAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizePlusAct")},
    {"paintSizeSmallAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallAct")},
    {"paintSizeSmallMediumAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallMediumAct")},
    {"paintSizeMediumAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumAct")},
    {"paintSizeMediumLargeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumLargeAct")},
    {"paintSizeLargeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeLargeAct")},
    {"paintFullDeGhostAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFullDeGhostAct")},
    {"paintFullEraseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFullEraseAct")},
};
// The largest table; each entry still becomes at most one paragraph on the page.
const SShortcutCommand kShortcutSelectivePainter[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut")},
    {"zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1")},
    {"paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd")},
    {"paintModeAddClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip")},
    {"paintModeSubtract", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract")},
    {"paintModeSubtractClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
    {"paintModeSmooth", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth")},
    {"paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick")},
    {"paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill")},
    {"brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill")},
    {"brushModeRaycast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast")},
    {"brushSizeMinusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
    {"brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB")},
    {"brushOpacityMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
    {"brushOpacityPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
    {"brushEdgeDetectMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
    {"brushEdgeDetectPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
    {"brushSoftnessMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
    {"brushSoftnessPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
    {"undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo")},
    {"toggleMaskOpacity", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity")},
};
// Stencil painter commands, looked up under "StencilPainter".
const SShortcutCommand kShortcutStencilPainter[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut")},
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown")},
    {"selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious")},
    {"selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext")},
    {"enableStencils", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils")},
    {"newStencil", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil")},
    {"deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected")},
    {"sizePlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus")},
    {"sizeMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus")},
};
// Geometry painter commands, looked up under "GeometryPainter".
const SShortcutCommand kShortcutGeometryPainter[] = {
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown")},
    {"selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious")},
    {"selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext")},
    {"deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected")},
    {"displayNone", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone")},
    {"displaySelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected")},
    {"displayAll", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll")},
};
// Crop window commands, looked up under "CropWindow".
const SShortcutCommand kShortcutCropWindow[] = {
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown")},
};

// The ten categories in page order, each with its heading key and its commands.
struct SShortcutCategory
{
    // The category as text, used both as the helper's lookup category and by the macro below to
    // name the command table.
    const char* name;
    // Translation key of the category's underlined heading.
    const char* heading;
    // First entry of the category's command table; count entries follow.
    const SShortcutCommand* commands;
    // Entry count taken at compile time, so a table cannot drift out of step with its length.
    size_t count;
};

// Stringizes the argument for the name and pastes it onto kShortcut to find the table, so a new
// category needs a table named kShortcut plus its name. HDR_SHORTCUT_CATEGORY(CropWindow, h) gives
// {"CropWindow", h, kShortcutCropWindow, 4}.
#define HDR_SHORTCUT_CATEGORY(name, heading) {#name, heading, kShortcut##name, std::size(kShortcut##name)}
// Order of this array is the order of the headings on the page; each heading is written even when
// none of its commands has a shortcut.
const SShortcutCategory kShortcutCategories[] = {
    HDR_SHORTCUT_CATEGORY(Menu, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]")),
    HDR_SHORTCUT_CATEGORY(Other, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]")),
    HDR_SHORTCUT_CATEGORY(RawModule, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]")),
    HDR_SHORTCUT_CATEGORY(HistoryViewer, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]")),
    HDR_SHORTCUT_CATEGORY(HDRAlgorithmBrowser, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]")),
    HDR_SHORTCUT_CATEGORY(PaintToolBar, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [PaintToolBar]")),
    HDR_SHORTCUT_CATEGORY(SelectivePainter, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]")),
    HDR_SHORTCUT_CATEGORY(StencilPainter, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]")),
    HDR_SHORTCUT_CATEGORY(GeometryPainter, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]")),
    HDR_SHORTCUT_CATEGORY(CropWindow, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]")),
};
#undef HDR_SHORTCUT_CATEGORY

// The replacements that make a key sequence's portable text readable, in order.
// The first ten mark the modifiers, page and arrow keys (page keys first, with marks
// that hold neither "Up" nor "Down"); the rest put in the translated key names.
struct SKeyReplacement
{
    // Text searched for, case-insensitively, in the key sequence's text.
    const char* replaced;
    // Replacement text, or a translation key when translated is set.
    const char* by;
    // Selects whether by is passed through ShortcutText or inserted as it stands.
    bool translated;
};

// Applied one after another to the whole text, so order matters. PgUp and PgDown must come before
// Up and Down, and their marks avoid "Up" and "Down", or the later rules would split them. Example
// "Ctrl+Shift+PgUp": "Ctrl Shift+PgUp", then "Ctrl Shift PgUp", then "Ctrl Shift KEY_PgU", which
// the Up rule leaves alone. The translated rules then replace KEY_PgU, Shift and Ctrl by their
// translations. Cmd has no translated rule and stays "Cmd".
const SKeyReplacement kKeyReplacements[] = {
    {"Ctrl+", "Ctrl ", false},
    {"Shift+", "Shift ", false},
    {"Alt+", "Alt ", false},
    {"Cmd+", "Cmd ", false},
    {"PgUp", "KEY_PgU", false},
    {"PgDown", "KEY_PgD", false},
    {"Up", "KEY_Up", false},
    {"Down", "KEY_Down", false},
    {"Left", "KEY_Left", false},
    {"Right", "KEY_Right", false},
    {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU"), true},
    {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD"), true},
    {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up"), true},
    {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down"), true},
    {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left"), true},
    {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right"), true},
    {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift"), true},
    {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt"), true},
    {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl"), true},
    {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del"), true},
    {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space"), true},
    {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter"), true},
    {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home"), true},
    {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End"), true},
};

// Looks the key up in the HDRShortcutWindow context; with no translation loaded Qt returns the key
// itself.
QString ShortcutText(const char* key) { return QCoreApplication::translate("HDRShortcutWindow", key); }

} // namespace

// Sizes the browser once from the primary screen; the size does not follow later screen changes.
HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen an empty QSize is passed; its negative height makes every attempt 0
    // wide and 0 high, so the browser gets no area.
    const QSize size = BrowserSize(screen ? screen->geometry().size() : QSize());
    m_iWidth = size.width();
    m_iHeight = size.height();

    auto* column = new QVBoxLayout();
    m_pLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iWidth, m_iHeight);
    // Context menus are turned off on the browser and on both scroll bars below, so right-clicking
    // anywhere in the page does nothing.
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    buttonRow->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(HDRToolTipText(tr("Tooltip im Browser öffnen")));
    // Writes the page to a file and hands it to the opener.
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(HDRToolTipText(tr("Shortcut Window verlassen")));
    // The close button closes like the window's own close.
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

// Width is factor x screen height and height half of that; the factor drops by 0.05 per attempt
// until the height is less than the screen width. A 1920x1080 screen fits at once: 0.7 x 1080 =
// 756, giving 756x378. A 420-wide, 2000-high screen needs the seventh attempt, factor about 0.4,
// giving about 800x400. After thirteen attempts (factor 0.1) the last size is returned even if it
// still does not fit.
QSize HDRShortcutWindow::BrowserSize(const QSize& screen)
{
    // In single precision, as the window always sized itself. On a landscape screen
    // the first factor fits; only a very tall, narrow one steps down (to 0.1 at most).
    const float screenHeight = float(screen.height());
    float factor = 0.7f;
    int width = 0;
    int height = 0;
    for (int attempt = 0; attempt < 13; ++attempt) {
        const float x = factor * screenHeight;
        width = int(x);
        height = int(x * 0.5f);
        if (height < screen.width())
            break;
        factor -= 0.05f;
    }
    return QSize(width, height);
}

// Same file on every click, so a later click overwrites the earlier page.
QString HDRShortcutWindow::ShortcutFilePath() { return Helper::GetUserFolder() + QStringLiteral("/shortcuts.html"); }

// PortableText gives the English key names whatever the locale, such as "Ctrl+Shift+PgUp", which
// is what the replacement table matches.
QString HDRShortcutWindow::KeyText(const QKeySequence& sequence)
{
    QString text = sequence.toString(QKeySequence::PortableText);
    for (const SKeyReplacement& r : kKeyReplacements)
        text.replace(QLatin1String(r.replaced), r.translated ? ShortcutText(r.by) : QString::fromLatin1(r.by),
                     Qt::CaseInsensitive);
    return text;
}

// The text is cleared first, so each call builds the page afresh; with a null helper it stays
// empty and the browser keeps what it showed before.
void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    m_sText.clear();
    if (!helper)
        return;
    // Translations and key names are escaped: the page is HTML, they are text.
    m_sText += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title").toHtmlEscaped() +
               QStringLiteral("</b></font></p></center>");
    // The two translation keys come from the "Program" context rather than this dialog's.
    const QString version = QCoreApplication::translate("Program", "VERSION_NAME") + QLatin1Char(' ') +
                            QCoreApplication::translate("Program", "VERSION_PRO") + QStringLiteral(" - ") +
                            QLatin1String(pcSHORTCUT_VERSION_TEXT);
    m_sText += QStringLiteral("<center><p><font size=5>") + version.toHtmlEscaped() +
               QStringLiteral("</font></p></center>");
    // Each category writes its heading and then one paragraph per command that has shortcuts.
    for (const SShortcutCategory& category : kShortcutCategories) {
        m_sText += QStringLiteral("<br><center><p><font size=6><u>") + ShortcutText(category.heading).toHtmlEscaped() +
                   QStringLiteral("</u></font></p></center>");
        for (size_t i = 0; i < category.count; ++i) {
            const SShortcutCommand& command = category.commands[i];
            // The category's lookup text and the command's name are what the helper is asked for;
            // the description is already translated here.
            AddShortcutEntryToText(QLatin1String(category.name), QLatin1String(command.name),
                                   ShortcutText(command.description), helper);
        }
    }
    m_sText += QStringLiteral("<br>");
    // Loading the browser here is why the page is in place before the dialog is shown.
    m_pTextBrowser->setText(m_sText);
}

// Adds nothing when the helper is null or reports zero or fewer shortcuts. Otherwise each key
// sequence is made readable and joined with ", ": a command bound to Ctrl+S and F12 shows the
// translated Ctrl, then "S, F12".
void HDRShortcutWindow::AddShortcutEntryToText(QString category, QString name, QString description,
                                               CShortcutHelper* helper)
{
    const int count = helper ? helper->GetNumberOfShortcuts(category, name) : 0;
    if (count <= 0)
        return;
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys.append(KeyText(helper->GetShortcut(category, name, i)).toHtmlEscaped());
    m_sText += QStringLiteral("<center><p><font size=5>") + description.toHtmlEscaped() +
               QStringLiteral("</font><br><font size=4><b>") + keys.join(QStringLiteral(", ")) +
               QStringLiteral("</b></font></p></center>");
}

void HDRShortcutWindow::browserClicked()
{
    const QString path = ShortcutFilePath();
    // A page edited meanwhile is replaced by the one of this start.
    QFile::remove(path);
    QFile file(path);
    // When the file cannot be opened the click does nothing: no notice, and the opener is not
    // called.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    {
        // UTF-8, and the page says so: the browser must not guess the translations' letters.
        QTextStream out(&file);
        // The meta tag written below declares the same encoding, so the browser reads accented
        // translations correctly.
        out.setEncoding(QStringConverter::Utf8);
        // The meta and font tags go before m_sText, so the file copy has the charset and font that
        // the in-dialog page does not.
        out << "<meta charset=\"utf-8\">" << "<font face=Arial,Verdana>" << m_sText << Qt::endl;
    }
    file.close();
    // With no opener set the file is written but nothing opens it.
    if (m_FileOpener)
        m_FileOpener(path);
}

// Closes through close(), which goes through the dialog's close handling rather than setting a
// result directly.
void HDRShortcutWindow::confirmClicked() { close(); }

// Closes with the rejected result, without going through the close button's path.
void HDRShortcutWindow::CloseControlled() { reject(); }

void HDRShortcutWindow::showEvent(QShowEvent* event)
{
    // The plain dialog's showing: the page stays as built at start-up.
    QDialog::showEvent(event);
}

// Likewise passes the result to QDialog's done, skipping HDRInfoDialog's level.
void HDRShortcutWindow::done(int r) { QDialog::done(r); }
