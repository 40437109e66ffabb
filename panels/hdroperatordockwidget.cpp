/*
 * Builds the dock panel that chooses an HDR fusion operator and its parameters. The constructor
 * reads an XML definition file, keeps the operators that IsListed accepts, and adds one list item
 * per operator with its kernel name under Qt::UserRole. It then builds one stacked page of sliders
 * per operator, so a list row, a page index and the first index of m_pParameterSliders all name
 * the same operator. A preset combo box and a smoothing combo box are kept in step with the
 * sliders: a preset writes HDRpresets values into slots 0..4, a smoothing choice writes slot 4,
 * and any divergence falls back to the custom preset. The slots for slider, list, preset and
 * smoothing changes emit operatorUpdated, which ConnectToParent wires to the parent's slot of the
 * same name.
 */
#include "panels/hdroperatordockwidget.h"

#include "gui/hdrtooltip.h"
#include "panels/operatordefinitions.h"

#include "core/MP_calc_settings.h"
#include "gui/GUI_ComboBox.h"
#include "engine/foundation_log.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMetaMethod>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

// Set at the end of the constructor. The destructor clears it only while it still points at the
// instance being destroyed.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

// clang-format off
const float HDRpresets[HDR_PRESET_COUNT][6] = {
    {-1, 0, 0, 0, 0, 0},
    {0, 0.01f, 0.0f, 0.2f, 0.5f, 0.0f},
    // Entropie
    {1, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  {1, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {1, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},  {1, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    // Luminanz Distanz
    {2, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  {2, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {2, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},  {2, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    // Farbmix
    {3, 0.01f, 0.2f, 0.0f, 0.5f, 0.25f}, {3, 0.01f, 0.2f, 0.0f, 0.5f, 0.5f}, {3, 0.01f, 0.2f, 0.1f, 0.5f, 1.0f},
    // Luminanz Entropie, Luminanz RGB, lineare, logarithmische, quadrische Luminanz, Farbsättigung
    {4, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {4, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {4, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {5, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {5, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {5, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {6, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {6, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {6, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {7, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {7, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {7, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {8, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {8, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {8, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {9, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {9, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {9, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    // absolute Distanz
    {10, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f}, {10, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {10, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f}, {10, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    // Luminanz-Schärfe, Farb-Schärfe
    {11, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {11, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {11, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {12, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {12, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f}, {12, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    // Dia-Scan
    {13, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  {13, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {13, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  {13, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f},
    // Dia-Scan Intensiv
    {14, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f}, {14, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {14, 0.01f, 0.5f, 0.0f, 0.5f, 0.75f}, {14, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
};
// clang-format on

namespace
{

// Used whenever g_sDefinitionsPath is empty.
const char* const kDefaultDefinitions = ":/operators/HDROperators_hdr_3pro.xml";
// Serves both as the translation context for texts from the definition file and as the name passed
// to OperatorDefinitions::FitsParameterSlots.
const char* const kDefinitionsContext = "HDROperators.xml";
constexpr int kMaxListedVersion = 300;
// Parameter slot 4 holds the smoothing value. It matches column 5 of an HDRpresets row, because
// column 0 is the operator row and columns 1..5 are slots 0..4.
constexpr int kSmoothingSlot = 4;

// Shared by every instance and read only during construction, so it has to be set before the
// widget is built.
QString g_sDefinitionsPath;

// Runs parallel to HDRpresets: name r belongs to table row r, and entry 0 is the custom preset,
// whose operator column is -1.
const char* const kPresetNames[HDR_PRESET_COUNT] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
};

// The four smoothing values of an operator row (row 0 offers none).
void SmoothingValues(int row, float values[4])
{
    static const float kSoft[4] = {0.0f, 0.1f, 0.2f, 0.5f};
    static const float kMedium[4] = {0.1f, 0.25f, 0.5f, 1.0f};
    static const float kStrong[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    static const float kOther[4] = {0.0f, 0.25f, 0.5f, 0.75f};
    // Rows 1, 2 and 10 use kSoft. Rows 3–8, 11 and 12 use kMedium, row 14 uses kStrong, and all
    // other rows use kOther. Row 13, for example, gets 0, 0.25, 0.5 and 0.75, the same values as
    // the last column of its Dia-Scan presets.
    const float* table = kOther;
    if (row == 1 || row == 2 || row == 10)
        table = kSoft;
    else if ((row >= 3 && row <= 8) || row == 11 || row == 12)
        table = kMedium;
    else if (row == 14)
        table = kStrong;
    std::copy(table, table + 4, values);
}

QString TranslateDefinition(const QString& text)
{
    // Looks the text up in the definition file's context; without a translation, Qt returns the
    // text unchanged.
    return QCoreApplication::translate(kDefinitionsContext, text.toUtf8().constData());
}

QList<QDomElement> ChildElements(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> list;
    // Collects only direct children with that tag, in document order. A null parent yields an
    // empty list.
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        list.append(e);
    return list;
}

// Default runner for the context menu. s_pExecMenu is a replaceable static pointer, so another
// runner can be put in its place.
void DefaultExecMenu(QMenu* menu, const QPoint& pos) { menu->exec(pos); }

} // namespace

// ---------------------------------------------------------------------------
// _QListWidgetWithContextMenu

void (*_QListWidgetWithContextMenu::s_pExecMenu)(QMenu*, const QPoint&) = DefaultExecMenu;

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
    // Created once and reused by every context menu, so its triggered connection is made only
    // once.
    m_pResetAction = new QAction(QIcon::fromTheme("KontextMenuToDefault"), tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

_QListWidgetWithContextMenu::~_QListWidgetWithContextMenu() = default;

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // The item under the cursor is stored so contextClick can report it after the menu closes.
    // Empty space gives a null item and no menu.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        s_pExecMenu(&menu, event->globalPos());
    }
    // The base handling runs whether or not a menu was shown.
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // Only the reset action leads to the signal; the emitted item is the one stored when the menu
    // opened.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

// ---------------------------------------------------------------------------
// Construction

void HDROperatorDockWidget::SetDefinitionsPath(const QString& path) { g_sDefinitionsPath = path; }

QString HDROperatorDockWidget::GetDefinitionsPath()
{
    return g_sDefinitionsPath.isEmpty() ? QString::fromLatin1(kDefaultDefinitions) : g_sDefinitionsPath;
}

bool HDROperatorDockWidget::IsListed(const QDomElement& op)
{
    // An operator is listed only if OperatorDefinitions accepts it with the version limit
    // kMaxListedVersion, and accepts its kernel together with its number of parameter elements.
    return OperatorDefinitions::IsValid(op, kMaxListedVersion) &&
           OperatorDefinitions::FitsParameterSlots(kDefinitionsContext, op.attribute("kernel"),
                                                   int(ChildElements(op, "parameter").size()));
}

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    QDomDocument doc;
    QFile file(GetDefinitionsPath());
    if (file.open(QIODevice::ReadOnly)) {
        QString message;
        int line = 0;
        int column = 0;
        // A parse error is logged with its position. The document is then emptied so partial
        // content is not used, which leaves the panel with no operators.
        if (!doc.setContent(&file, &message, &line, &column)) {
            Helper::LogLine("ERROR in HDROperators.xml: " + message + " at line " + QString::number(line) +
                            " column " + QString::number(column));
            doc = QDomDocument();
        }
        file.close();
    } else {
        // An unreadable file also leaves the document empty; construction continues with an empty
        // operator list.
        Helper::LogLine("ERROR in HDROperators.xml: " + GetDefinitionsPath() + " cannot be opened");
    }

    m_pContentLayout->addLayout(m_pMainLayout);
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pMainLayout->setSpacing(14);
    m_pMainLayout->setContentsMargins(9, 11, 7, 11);
    InitializeExportArea();
    m_pMainLayout->addSpacing(12);
    BuildFusionProfileGroup();
    m_pMainLayout->addSpacing(12);

    m_pOperatorListWidget = new _QListWidgetWithContextMenu(m_pContent);
    // The width is taken from the content widget's width at this point of construction.
    m_pOperatorListWidget->setFixedWidth(m_pContent->width() - 20);

    QList<QDomElement> listed;
    for (const QDomElement& op : ChildElements(doc.documentElement(), "operator"))
        if (IsListed(op))
            listed.append(op);
    // m_iOperatorCount counts the listed operators, and the position in listed becomes the list
    // row. The first item becomes current.
    for (const QDomElement& op : listed) {
        ++m_iOperatorCount;
        auto* item = new QListWidgetItem(TranslateDefinition(op.attribute("name")), m_pOperatorListWidget);
        item->setData(Qt::UserRole, op.attribute("kernel"));
        if (m_iOperatorCount == 1)
            m_pOperatorListWidget->setCurrentItem(item);
    }
    // Height is the row height times (count + 1), with a row height of at least 8. For example, 10
    // operators at 20 px give 220 px, and no operators give 8 px.
    const int rowHeight = m_iOperatorCount > 0 ? m_pOperatorListWidget->sizeHintForRow(0) : 0;
    m_pOperatorListWidget->setFixedHeight(std::max(8, rowHeight) * (m_iOperatorCount + 1));
    // One slot array per operator row, all null; BuildPages fills in the slots that get a slider.
    m_pParameterSliders.assign(size_t(m_iOperatorCount), {});

    m_pHDRPresetGroupBox = new QGroupBox(tr("HDR Presets"), m_pContent);
    m_pHDRPresetGroupBox->setFixedHeight(50);
    m_pHDRPresetGroupBox->setToolTip(tr("tooltip HDRPreset Groupbox"));
    auto* presetLayout = new QVBoxLayout(m_pHDRPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pHDRPresetComboBox = new GUI::CComboBox(m_pHDRPresetGroupBox);
    m_pHDRPresetComboBox->setFixedWidth(282);
    m_pHDRPresetComboBox->setMaxVisibleItems(41);
    presetLayout->addWidget(m_pHDRPresetComboBox);
    m_pHDRPresetComboBox->addItem(tr(kPresetNames[0]));
    // Presets are added in table order, skipping those whose operator row does not exist.
    // HDRpresets is sorted by operator row, so only a tail is ever skipped, and each combo index
    // still equals its table row.
    for (int r = 1; r < HDR_PRESET_COUNT; ++r)
        if (int(HDRpresets[r][0]) < m_iOperatorCount)
            m_pHDRPresetComboBox->addItem(tr(kPresetNames[r]));
    // Runs before the combo box is connected and before any slider exists. Here it only selects
    // entry 4, and because m_bConstructed is still false, comboBoxIndexChanged is not called
    // directly.
    ResetPreset();
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::comboBoxIndexChanged);

    m_pMainLayout->addWidget(m_pHDRPresetGroupBox);
    m_pMainLayout->addWidget(m_pOperatorListWidget);
    m_pMainLayout->addSpacing(-5);
    m_pMainLayout->addSpacing(10);

    m_pSmoothingGroupBox = new QGroupBox(m_pContent);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(tr("tooltip HDRSmoothing Groupbox"));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
    m_pMainLayout->addWidget(m_pSmoothingGroupBox);
    m_pMainLayout->addSpacing(7);

    m_pOperatorGroupBox = new QGroupBox(m_pContent);
    m_pOperatorLayout = new QVBoxLayout(m_pOperatorGroupBox);
    m_pOperatorLayout->setContentsMargins(0, 0, 0, 0);
    m_pOperatorStackedWidget = new QStackedWidget(m_pOperatorGroupBox);
    m_pOperatorLayout->addWidget(m_pOperatorStackedWidget);
    m_pMainLayout->addWidget(m_pOperatorGroupBox);
    // Both slots hang on currentRowChanged. Qt calls them in connection order, so the page
    // switches before operatorSelected refreshes the smoothing box and the title.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pOperatorStackedWidget,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    // A reset from the context menu runs the same slot as a double click: the row's sliders go
    // back to their defaults.
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Without mouse tracking, itemEntered fires only while a button is held, and the hover tooltip
    // would not update.
    m_pOperatorListWidget->setMouseTracking(true);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // Pages are built in the same order as the list items, which keeps page index equal to list
    // row.
    BuildPages(listed);
    SetOperatorStackedWidgetStylesheet();
    m_pMainLayout->addSpacing(7);
    BuildFusionGroups();
    BuildDeGhostGroups();

    ConnectToParent(parent);
    // The preset box is hidden, but its combo still drives and tracks the slider values.
    m_pHDRPresetGroupBox->hide();

    // Blocking the dock's own signals keeps operatorUpdated from reaching the parent during the
    // reset. The list's signals are not blocked, so a row change inside ResetAllValues still runs
    // operatorSelected.
    const bool blocked = blockSignals(true);
    ResetAllValues();
    SetOperatorByIndex(GetCurrentHDRAlgorithmIndex());
    blockSignals(blocked);
    // From here on, ResetPreset re-applies preset 4 when it is already selected.
    m_bConstructed = true;

    g_pHDROperatorDockWidget = this;
    m_pContent->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::ConnectToParent(QWidget* parent)
{
    // The main window receives both signals in its slots of the same names.
    if (!parent)
        return;
    // Slots are looked up by their normalized signature. A parent without such a slot simply gets
    // no connection, with nothing logged.
    const QMetaObject* meta = parent->metaObject();
    const std::pair<QMetaMethod, const char*> links[] = {
        {QMetaMethod::fromSignal(&HDROperatorDockWidget::operatorUpdated), "operatorUpdated()"},
        {QMetaMethod::fromSignal(&HDROperatorDockWidget::operatorUpdatedForced), "operatorUpdatedForced()"}};
    for (const auto& [signal, slot] : links) {
        const int index = meta->indexOfSlot(slot);
        if (index >= 0)
            connect(this, signal, parent, meta->method(index));
    }
}

void HDROperatorDockWidget::BuildPages(const QList<QDomElement>& listed)
{
    int row = 0;
    for (const QDomElement& op : listed) {
        auto* page = new QWidget(m_pOperatorStackedWidget);
        m_pOperatorStackedWidget->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        const QList<QDomElement> params = ChildElements(op, "parameter");
        const int n = int(params.size());
        for (int k = 0; k < n; ++k) {
            // The outer loop walks order values 0..n-1 and the inner loop scans all parameters, so
            // sliders are laid out by their order attribute. A slider is still stored at the
            // parameter's position j. For example, with A (order 1) then B (order 0), B is shown
            // first but A fills slot 0 and B fills slot 1. A parameter whose order lies outside
            // 0..n-1, that is not visible, or that is not a slider gets no slider, and its slot
            // stays null.
            for (int j = 0; j < n; ++j) {
                const QDomElement& p = params[j];
                if (p.attribute("order").toInt() != k || p.attribute("visible") != "1")
                    continue;
                if (p.attribute("type") != "slider")
                    continue;
                // A missing, zero or negative grating becomes 1.
                const int grating = std::max(1, p.attribute("grating").toInt());
                auto* slider = new HDRSlider(page, TranslateDefinition(p.attribute("name")),
                                             TranslateDefinition(p.attribute("low")),
                                             TranslateDefinition(p.attribute("high")), p.attribute("unit"),
                                             p.attribute("min").toInt(), p.attribute("max").toInt(), 5,
                                             unsigned(grating), false, TranslateDefinition(p.attribute("style")),
                                             false);
                m_pParameterSliders[size_t(row)][size_t(j)] = slider;
                layout->addWidget(slider);
                slider->setToolTip(HDRToolTipText(TranslateDefinition(p.attribute("tooltip"))));
                // The default becomes both the current and the centre value, so SetToCenterValue
                // later restores the file's default.
                const float value = p.attribute("default").toFloat();
                slider->SetValueF(value);
                slider->SetCenterValueF(value);
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
        ++row;
    }
}

// ---------------------------------------------------------------------------
// Queries

QString HDROperatorDockWidget::GetKernelName() const
{
    // Returns an empty name when there is no list or no current item.
    const QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

HDRSlider* HDROperatorDockWidget::GetParameterSlider(int row, int slot) const
{
    // Out-of-range rows or slots give null, so callers can loop over every slot without bounds
    // checks.
    if (row < 0 || row >= int(m_pParameterSliders.size()) || slot < 0 || slot >= MP_MAX_PARAMETER)
        return nullptr;
    return m_pParameterSliders[size_t(row)][size_t(slot)];
}

void HDROperatorDockWidget::GetParameterValues(float* block) const
{
    // The caller's block must hold MP_MAX_PARAMETER × MP_MAX_PARAMETERSETS floats. All are zeroed,
    // then only the first set of each slot is written: slot s goes to index s *
    // MP_MAX_PARAMETERSETS.
    std::memset(block, 0, sizeof(float) * MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
    const int row = GetCurrentHDRAlgorithmIndex();
    for (int slot = 0; slot < MP_MAX_PARAMETER; ++slot)
        if (const HDRSlider* slider = GetParameterSlider(row, slot))
            block[slot * MP_MAX_PARAMETERSETS] = slider->GetValueF();
}

int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const
{
    // With a list but no current item, currentRow is -1.
    return m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : 0;
}

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->count() : 0;
}

QString HDROperatorDockWidget::GetOperatorName(int row) const
{
    const QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->item(row) : nullptr;
    return item ? item->text() : QString();
}

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const { return GetOperatorName(row); }

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDROperatorDockWidget"); }

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    if (!m_pOperatorStackedWidget)
        return;
    // Codes such as STYLE_BACKGROUND and STYLE_MAINCOLOR+1 are replaced by ReplaceCodes before the
    // sheet is applied.
    const QString sheet =
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }";
    m_pOperatorStackedWidget->setStyleSheet(HDRShellServices::ReplaceCodes(sheet));
}

// ---------------------------------------------------------------------------
// Operator model

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    if (!m_pOperatorListWidget || row < 0 || row >= m_iOperatorCount)
        return;
    // With the list's signals blocked, neither the page switch nor operatorSelected runs. The
    // page, smoothing box and title are therefore set by hand, and no operatorUpdated is emitted.
    const bool blocked = m_pOperatorListWidget->blockSignals(true);
    m_pOperatorListWidget->setCurrentRow(row);
    m_pOperatorListWidget->blockSignals(blocked);
    m_pOperatorStackedWidget->setCurrentIndex(row);
    UpdateSmoothingComboBox();
    m_pOperatorGroupBox->setTitle(GetOperatorName(row));
}

void HDROperatorDockWidget::ResetValues(unsigned row)
{
    // Rows beyond the operator count or the slider table are ignored.
    if (row >= unsigned(m_iOperatorCount) || row >= m_pParameterSliders.size())
        return;
    for (HDRSlider* slider : m_pParameterSliders[row]) {
        if (!slider)
            continue;
        // Blocking each slider avoids one parameterSliderValueChanged per slider. Callers refresh
        // the preset and smoothing state themselves.
        const bool blocked = slider->blockSignals(true);
        slider->SetToCenterValue();
        slider->blockSignals(blocked);
    }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (int row = 0; row < m_iOperatorCount; ++row)
        ResetValues(unsigned(row));
    if (m_pOperatorListWidget && m_iOperatorCount > 0)
        m_pOperatorListWidget->setCurrentRow(m_iOperatorCount >= 2 ? 1 : 0);
    if (m_pSigmoidSlider) {
        const bool blocked = m_pSigmoidSlider->blockSignals(true);
        m_pSigmoidSlider->SetToCenterValue();
        m_pSigmoidSlider->blockSignals(blocked);
        UpdateHDRSigmoidLabel();
    }
}

void HDROperatorDockWidget::ResetPreset()
{
    if (MP_UI_GetShowExecuteKernelOutput()) {
        Helper::LogLine(QString(36, '-'));
        Helper::LogLine("HDROperatorDockWidget::ResetPreset()");
        Helper::LogLine(QString(36, '-'));
    }
    // Needs more than four entries because entry 4 is the default. That is table row 4, operator 1
    // with smoothing 0.2.
    if (!m_pHDRPresetComboBox || m_pHDRPresetComboBox->count() <= 4)
        return;
    // QComboBox emits currentIndexChanged only on a real change. When index 4 is already chosen,
    // the slot is called directly, but only once construction has finished.
    if (m_pHDRPresetComboBox->currentIndex() != 4)
        m_pHDRPresetComboBox->setCurrentIndex(4);
    else if (m_bConstructed)
        comboBoxIndexChanged(4); // already chosen: apply it again
}

bool HDROperatorDockWidget::IsChangedToPreset() const
{
    // A missing combo, or an index outside the table, counts as changed.
    const int index = m_pHDRPresetComboBox ? m_pHDRPresetComboBox->currentIndex() : -1;
    if (index < 0 || index >= HDR_PRESET_COUNT)
        return true;
    const int op = int(HDRpresets[index][0]);
    // The custom preset (operator -1), or a preset for another operator than the current one,
    // counts as changed.
    if (op < 0 || op != GetCurrentHDRAlgorithmIndex())
        return true;
    for (int slot = 0; slot < 5; ++slot) {
        const HDRSlider* slider = GetParameterSlider(op, slot);
        // Compares slots 0..4 exactly against columns 1..5; slots without a slider are skipped.
        if (slider && slider->GetValueF() != HDRpresets[index][slot + 1])
            return true;
    }
    return false;
}

void HDROperatorDockWidget::ApplyPresetChangeTest()
{
    if (IsChangedToPreset())
        m_pHDRPresetComboBox->SetCurrentIndex(0, false);
}

void HDROperatorDockWidget::UpdateSmoothingComboBox()
{
    const int row = GetCurrentHDRAlgorithmIndex();
    m_pSmoothingGroupBox->setTitle(GetOperatorName(row) + " " + tr("Glättung"));
    const bool blocked = m_pSmoothingComboBox->blockSignals(true);
    m_pSmoothingComboBox->clear();
    // Entry 0 carries -1 and stays selected when the smoothing slider matches none of the four
    // values; smoothingSelected ignores it.
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    // Row 0, and -1 when nothing is selected, get only the custom entry with the box disabled.
    if (row <= 0) {
        m_pSmoothingComboBox->setEnabled(false);
        m_pSmoothingComboBox->blockSignals(blocked);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    float values[4];
    SmoothingValues(row, values);
    const char* const names[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"),
                                  QT_TR_NOOP("sehr weich")};
    for (int i = 0; i < 4; ++i)
        m_pSmoothingComboBox->addItem(tr(names[i]), values[i]);
    if (const HDRSlider* slider = GetParameterSlider(row, kSmoothingSlot)) {
        const float v = slider->GetValueF();
        for (int i = 0; i < 4; ++i) {
            // Matches within 0.01. For example, row 3 (kMedium) with the slider at 0.25 matches i
            // = 1, which selects combo index 2.
            if (std::fabs(values[i] - v) < 0.01f) {
                m_pSmoothingComboBox->setCurrentIndex(i + 1);
                break;
            }
        }
    }
    // Signals stay blocked for the whole rebuild, so clear, addItem and setCurrentIndex never
    // reach smoothingSelected.
    m_pSmoothingComboBox->blockSignals(blocked);
}

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    // A preset index outside the table (from a profile or project file) counts as custom.
    if (index < 0 || index >= HDR_PRESET_COUNT)
        return;
    // Column 0 holds the operator row. The custom preset (-1) leaves the sliders untouched. For
    // example, index 4 sets operator 1's slots to 0.01, 0.5, 0.0, 0.5 and 0.2.
    const int op = int(HDRpresets[index][0]);
    if (op < 0 || op >= m_iOperatorCount)
        return;
    for (int slot = 0; slot < 5; ++slot)
        if (HDRSlider* slider = GetParameterSlider(op, slot))
            slider->SetValueF(HDRpresets[index][slot + 1]);
    // If the row actually changes, currentRowChanged also switches the page and runs
    // operatorSelected.
    m_pOperatorListWidget->setCurrentRow(op);
    UpdateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Index 0 (individuell) and -1 (a cleared box) leave the slider unchanged.
    if (index <= 0)
        return;
    if (HDRSlider* slider = GetParameterSlider(GetCurrentHDRAlgorithmIndex(), kSmoothingSlot))
        slider->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    // A smoothing choice no longer matches a preset, so the preset box goes to custom.
    m_pHDRPresetComboBox->SetCurrentIndex(0, true);
    emit operatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int row)
{
    // The preset is tested against the newly current operator's sliders before the smoothing box
    // is rebuilt for it.
    ApplyPresetChangeTest();
    UpdateSmoothingComboBox();
    m_pOperatorGroupBox->setTitle(GetOperatorName(row));
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    ApplyPresetChangeTest();
    UpdateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // An item that is not in the list gives -1 and is ignored.
    const int row = m_pOperatorListWidget->row(item);
    if (row < 0)
        return;
    // Restores the row's defaults from the definition file, then re-checks the preset and the
    // smoothing selection against the restored values.
    ResetValues(unsigned(row));
    ApplyPresetChangeTest();
    UpdateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    // The key is "tooltip " followed by the kernel name, translated in the definition file's
    // context. The tooltip belongs to the whole list and is replaced on each hover.
    const QString key = "tooltip " + item->data(Qt::UserRole).toString();
    m_pOperatorListWidget->setToolTip(HDRToolTipText(TranslateDefinition(key)));
}
