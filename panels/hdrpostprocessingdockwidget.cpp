/*
 * Builds the effect panel and its catalogue. The constructor runs a fixed sequence of timed steps:
 * it creates the title-bar mode buttons, then the tone-mapping and effect lists with their
 * importance, category and search filters, then the applied-effects list with its stack buttons.
 * It then reads the built-in and add-on definition documents into the catalogue and sorts the
 * entries into the two lists. Each step uses widgets made by earlier ones, so the order matters.
 * Context menus click hidden buttons whose clicked signals reach the slots here, and
 * updateFilterList recomputes every effect row's visibility from the search text and those
 * buttons.
 */
#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_registry.h"
#include "core/MP_calc_tables.h"
#include "engine/foundation_folders.h"
#include "engine/foundation_log.h"
#include "gui/GUI_LineEdit.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrtooltip.h"
#include "panels/hdreffectlistwidgets.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor and cleared by the destructor only when it still points at that instance,
// so destroying an older panel never clears a newer one.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

// Every tint has alpha 28; updateFilterList recognises an item's category by exact QColor equality
// with its background, alpha included, so a tint drawn with any other alpha matches no category.
const QColor HDRPostProcessingDockWidget::s_PPOperatorColors[8] = {
    QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28),  QColor(57, 255, 211, 28),
    QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28), QColor(255, 57, 178, 28), QColor(128, 128, 128, 28)};

namespace
{

// Used by GetDefinitionsPath whenever no path has been set.
const char* const kDefaultEffectDefinitions = ":/operators/PPOperators.xml";
// LoadAddonDefinitions asks the add-on table for slots 0 to 127, one pass each, in ascending
// order.
constexpr int kAddonSlots = 128;

// Read only while a panel is constructed, so setting it afterwards affects only panels built
// later.
QString g_sEffectDefinitionsPath;
// Not owned; the pointed-to table must outlive every panel construction that reads it.
const IHDRAddonDefinitions* g_pAddonDefinitions = nullptr;

// One timed construction step: " <ms> ms - <name>" on standard output when it ends.
class CPanelStepTimer
{
public:
    // The start time is taken at construction, so a timer declared at the top of a block measures
    // the whole block.
    explicit CPanelStepTimer(const char* name) : m_pName(name), m_dStart(MP_UI_GetActualTime()) {}
    ~CPanelStepTimer()
    {
        // The qint64 cast drops the fractional part, so a step of 3.8 ms is logged as " 3 ms -
        // <name>".
        Helper::LogLine(QString(" %1 ms - %2").arg(qint64(MP_UI_CalcTimeDifference(m_dStart))).arg(m_pName));
    }
    // Copying is removed so each timed step logs exactly once, when its one timer leaves scope.
    CPanelStepTimer(const CPanelStepTimer&) = delete;
    CPanelStepTimer& operator=(const CPanelStepTimer&) = delete;

private:
    const char* m_pName;
    double m_dStart;
};

// An add-on definition file is named by a bare file name inside "Addons/xml/".
bool IsBareFileName(const QString& name)
{
    // Examples: "fx.xml" passes; "sub/fx.xml", "..\\fx.xml", ".", ".." and the empty string fail,
    // so the name cannot leave the add-on folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

// Parses a definition file; on failure the error reads "<message> at line <l> column <c>".
bool ParseEffectDefinitions(QFile& file, QDomDocument& doc, QString& error)
{
    QString message;
    int line = 0;
    int column = 0;
    // QDomDocument::setContent reports the parser's message and position through the
    // out-parameters only on failure.
    if (doc.setContent(&file, &message, &line, &column))
        return true;
    // Callers pass the document on to the catalogue builder whether or not parsing succeeded; only
    // the log line differs.
    error = message + " at line " + QString::number(line) + " column " + QString::number(column);
    return false;
}

} // namespace

QString HDRPostProcessingDockWidget::FormatToolTip(const QString& text)
{
    // Every tool tip of the panel goes through here, so the tool-tip form is changed in one place.
    return HDRToolTipText(text);
}

// ---------------------------------------------------------------------------
// SParameterSet

HDRPostProcessingDockWidget::SParameterSet::SParameterSet() = default;
// Defaulted copying duplicates the control pointer lists; the controls themselves are shared
// between the copies, not cloned.
HDRPostProcessingDockWidget::SParameterSet::SParameterSet(const SParameterSet& other) = default;
HDRPostProcessingDockWidget::SParameterSet::~SParameterSet() = default;

// ---------------------------------------------------------------------------
// Construction

void HDRPostProcessingDockWidget::SetAddonDefinitions(const IHDRAddonDefinitions* addons)
{
    // Only stores the pointer; nothing is read until the next panel runs LoadAddonDefinitions.
    g_pAddonDefinitions = addons;
}

// An empty path restores the default, because GetDefinitionsPath tests for emptiness rather than
// for a set flag.
void HDRPostProcessingDockWidget::SetDefinitionsPath(const QString& path) { g_sEffectDefinitionsPath = path; }

QString HDRPostProcessingDockWidget::GetDefinitionsPath()
{
    // Example: after SetDefinitionsPath("") this returns the compiled-in resource
    // ":/operators/PPOperators.xml".
    return g_sEffectDefinitionsPath.isEmpty() ? QString::fromLatin1(kDefaultEffectDefinitions)
                                              : g_sEffectDefinitionsPath;
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // Room for 256 entries is reserved up front for the parameter sets and operators that the
    // definition documents append to.
    m_ParameterSets.reserve(256);
    m_vecOperators.reserve(256);
    {
        // The first step creates the title-bar widget and its layout, which InitializeEditingMode
        // needs to exist.
        CPanelStepTimer timer("Clear Data");
        m_KernelNames.clear();
        m_GroupNames.clear();
        // The dock shows this widget in place of a window title.
        m_pTitleBarWidget = new QWidget();
        // The width is taken from the dock as it is during construction and is not updated here
        // when the dock resizes.
        m_pTitleBarWidget->setFixedWidth(width() - 10);
        auto* titleLayout = new QHBoxLayout(m_pTitleBarWidget);
        titleLayout->setSpacing(6);
        // The dock shows the widget from here on; its contents are filled by the next step.
        setTitleBarWidget(m_pTitleBarWidget);
        std::fill(std::begin(m_fGeometryClipboard), std::end(m_fGeometryClipboard), 0.0f);
        m_pContentLayout->addLayout(m_pMainLayout);
        m_pMainLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
        m_pMainLayout->setSpacing(19);
        m_pMainLayout->setContentsMargins(9, 11, 7, 11);
        // Published before the remaining steps run, so code they reach can already find the panel.
        g_pHDRPostProcessingDockWidget = this;
    }
    {
        CPanelStepTimer timer("InitializeEditingMode");
        InitializeEditingMode();
    }
    {
        CPanelStepTimer timer("InitializeTonemappingPostprocessList");
        // Creates the catalogue lists and the filter buttons that InitializeFilterStack connects,
        // so it must run first.
        InitializeTonemappingPostprocessList(parent);
    }
    {
        CPanelStepTimer timer("InitializeFilterStack");
        InitializeFilterStack(parent);
    }
    {
        CPanelStepTimer timer("AddEffectsToStackedWidget");
        // The built-in definitions are read before the add-ons, so their entries come first in the
        // catalogue arrays.
        LoadDefinitions();
    }
    {
        CPanelStepTimer timer("Addons AddEffectsToStackedWidget");
        LoadAddonDefinitions();
    }
    {
        CPanelStepTimer timer("AddEffectsToListWidgets");
        // Runs only after both definition passes, because it places every group member collected
        // by them.
        AddEffectsToListWidgets();
    }
    {
        CPanelStepTimer timer("updateListHeader");
        // The header is drawn after the lists are filled so it reflects the loaded entries.
        updateListHeader();
    }
    // Rows of 18 px with 3 px less, at least 69: 5 entries give 18×5−3 = 87, while 2 entries give
    // 33 and therefore 69.
    m_pTonemappingListWidget->setFixedHeight(std::max(69, 18 * m_pTonemappingListWidget->count() - 3));
    {
        CPanelStepTimer timer("SetDynamicStyleSheets");
        SetDynamicStyleSheets();
    }
    {
        CPanelStepTimer timer("ResetAllFilterButtons");
        ResetAllFilterButtons();
    }
    {
        CPanelStepTimer timer("SetupDockWidgetByMode");
        SetupDockWidgetByMode();
    }
    m_pContent->adjustSize();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Compared first so a newer panel that replaced this one stays published.
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
    // The category buttons' layout stands in no widget: the panel owns it (not its buttons).
    delete m_pFilterButtonLayout;
    // Catalogue items never placed in a list are owned by the panel.
    for (QListWidgetItem* item : m_ListWidgetItems)
        if (!item->listWidget())
            delete item;
}

// Both mode buttons are checkable with Finalise checked and Expert unchecked; their clicks are
// wired in InitializeFilterStack to modeButtonClicked.
void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    // Requires the layout created on m_pTitleBarWidget in the constructor's first step.
    m_pTitleBarWidget->layout()->addItem(row);
    m_pFinalizeModeButton = new QPushButton(tr("Finalisieren"), m_pTitleBarWidget);
    m_pFinalizeModeButton->setCheckable(true);
    m_pFinalizeModeButton->setChecked(true);
    m_pFinalizeModeButton->setFixedHeight(24);
    m_pFinalizeModeButton->setToolTip(FormatToolTip(tr("tooltip Finalisieren Button")));
    m_pExpertModeButton = new QPushButton(tr("Experte"), m_pTitleBarWidget);
    m_pExpertModeButton->setCheckable(true);
    m_pExpertModeButton->setChecked(false);
    m_pExpertModeButton->setFixedHeight(24);
    m_pExpertModeButton->setToolTip(FormatToolTip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pFinalizeModeButton);
    row->addWidget(m_pExpertModeButton);
}

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* mainWindow)
{
    (void)mainWindow;
    // The mainWindow argument is unused; all widgets are parented to the scrolled content or to
    // the panel.
    m_pTonemappingCollapsible = new HDRCollapsible(m_pContent);
    m_pTonemappingCollapsible->SetHeader(tr("Tonemapping"));
    m_pTonemappingCollapsible->setMaximumWidth(285);
    m_pTonemappingCollapsible->setStyleSheet("padding-top: 0px;");
    m_pTonemappingCollapsible->setToolTip(FormatToolTip(tr("tooltip Tonemapping groupBox")));
    m_pMainLayout->addWidget(m_pTonemappingCollapsible);
    // The tone-mapping list gets the panel as parent, while the other controls get m_pContent.
    m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
    m_pTonemappingCollapsible->AddWidget(m_pTonemappingListWidget, true, true);
    m_pTonemappingListWidget->setFixedWidth(256);
    m_pTonemappingListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTonemappingListWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pPostProcessCollapsible = new HDRCollapsible(m_pContent);
    m_pPostProcessCollapsible->SetHeader(tr("Post-Processing Filter"));
    m_pPostProcessCollapsible->setMaximumWidth(285);
    m_pPostProcessCollapsible->setStyleSheet("padding-top: 0px;");
    m_pPostProcessCollapsible->setToolTip(FormatToolTip(tr("tooltip Post-Processing Filter groupBox")));
    m_pMainLayout->addWidget(m_pPostProcessCollapsible);

    // Both tables are indexed by EImportanceButton and must keep its order and its count of four.
    static const char* const kImportanceIcons[eImportanceCount] = {"FilterList_ImportanceAll", "FilterList_Importance1",
                                                                    "FilterList_Importance2", "FilterList_Importance3"};
    static const char* const kImportanceTips[eImportanceCount] = {
        QT_TR_NOOP("Tooltip gewählteFilter priority 0 aktivieren"),
        QT_TR_NOOP("Tooltip gewählteFilter priority 1 aktivieren"),
        QT_TR_NOOP("Tooltip gewählteFilter priority 2 aktivieren"),
        QT_TR_NOOP("Tooltip gewählteFilter priority 3 aktivieren")};
    auto* importanceRow = new QHBoxLayout();
    m_pPostProcessCollapsible->InsertLayout(importanceRow, true);
    // Only the "all" button starts checked, so initially no importance filtering applies.
    for (int i = 0; i < eImportanceCount; ++i) {
        QPushButton* button = new QPushButton(m_pContent);
        button->setFlat(true);
        button->setCheckable(true);
        button->setChecked(i == eImportanceAll);
        button->setFixedSize(56, 20);
        button->setIcon(QIcon::fromTheme(QLatin1String(kImportanceIcons[i])));
        button->setToolTip(FormatToolTip(tr(kImportanceTips[i])));
        importanceRow->addWidget(button);
        // Registered with the collapsible so the row is hidden along with its contents when it
        // collapses.
        m_pPostProcessCollapsible->AddWidgetToHideList(button);
        m_pImportanceButtons[i] = button;
    }

    // The category buttons are never shown: they hold the category state, which
    // the effect list's context menu switches.
    m_pFilterButtonLayout = new QHBoxLayout();
    // Called here and again whenever the effect collapsible collapses, keeping the hidden layout
    // at zero spacing and margins.
    removeFilterButtonMargins();
    for (int i = 0; i < eFilterButtonCount; ++i) {
        QPushButton* button = new QPushButton(m_pContent);
        button->setFixedSize(18, 18);
        // "All" and "None" are plain push buttons; they only set the six category buttons in
        // filterButtonClicked and hold no state of their own.
        button->setCheckable(i != eFilterAll && i != eFilterNone);
        m_pFilterButtonLayout->addWidget(button);
        m_pFilterButtons[i] = button;
    }

    m_pSearchLineEdit = new GUI::QLineEditExt(m_pContent);
    m_pPostProcessCollapsible->AddWidget(m_pSearchLineEdit, true, true);
    m_pSearchLineEdit->setToolTip(FormatToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pSearchLineEdit->setTextMargins(20, 1, 5, 1);
    // The search text is capped at 100 characters, which bounds the substring test run per row in
    // updateFilterList.
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedWidth(256);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // SearchFieldStyleSheet is defined elsewhere in the class; its result is applied once here.
    m_pSearchLineEdit->setStyleSheet(SearchFieldStyleSheet());

    m_pPostProcessListWidget = new HDRPostProcessListWidget(this);
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessListWidget, true, true);
    m_pPostProcessListWidget->setFixedHeight(207);
    m_pPostProcessListWidget->setFixedWidth(256);
    m_pPostProcessListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPostProcessListWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* mainWindow)
{
    (void)mainWindow;
    // The mainWindow argument is unused here as well.
    m_pChoosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), m_pContent);
    m_pChoosenFilterGroupBox->setMaximumWidth(285);
    m_pChoosenFilterGroupBox->setToolTip(FormatToolTip(tr("tooltip gewählte Filter groupBox")));
    m_pMainLayout->addWidget(m_pChoosenFilterGroupBox);
    auto* groupLayout = new QVBoxLayout(m_pChoosenFilterGroupBox);
    groupLayout->setContentsMargins(11, 5, 11, 11);
    groupLayout->setSpacing(3);

    // Indexed by EStackButton; the order must match kStackSignals below, since index i of each
    // table drives the same button.
    static const char* const kStackTips[eStackButtonCount] = {
        QT_TR_NOOP("alle gewählten Filter aktivieren"), QT_TR_NOOP("alle bis zum selektierten Filter einschalten"),
        QT_TR_NOOP("nur selektierten Filter einschalten"), QT_TR_NOOP("alle gewählten Filter deaktivieren")};
    static const char* const kStackIcons[eStackButtonCount] = {"StacklistAllActive", "StacklistUptothis",
                                                               "StacklistOnlythis", "StacklistAllInActive"};
    for (int i = 0; i < eStackButtonCount; ++i) {
        m_pStackButtons[i] = new QPushButton(m_pContent);
        m_pStackButtons[i]->setCheckable(false);
        m_pStackButtons[i]->setToolTip(FormatToolTip(tr(kStackTips[i])));
        m_pStackButtons[i]->setIcon(QIcon::fromTheme(QLatin1String(kStackIcons[i])));
        // All four stack buttons share one slot, which has to tell them apart by sender.
        connect(m_pStackButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
    }

    m_pChoosenFilterListWidget = new HDRAppliedEffectsListWidget(m_pContent);
    groupLayout->addWidget(m_pChoosenFilterListWidget);
    m_pChoosenFilterListWidget->setDragEnabled(true);
    m_pChoosenFilterListWidget->setDragDropMode(QAbstractItemView::InternalMove);
    m_pChoosenFilterListWidget->setFixedWidth(256);
    m_pChoosenFilterListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pChoosenFilterListWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // The effect list's filter menu clicks the hidden category buttons.
    using ListSignal = void (HDRPostProcessListWidget::*)();
    // Indexed by EFilterButton, so entry i must be the list's signal for category i or the menu
    // would toggle the wrong category.
    static const ListSignal kFilterSignals[eFilterButtonCount] = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterEnhance,
        &HDRPostProcessListWidget::contextFilterGeometry, &HDRPostProcessListWidget::contextFilterExposure,
        &HDRPostProcessListWidget::contextFilterColorize, &HDRPostProcessListWidget::contextFilterSmooth,
        &HDRPostProcessListWidget::contextFilterArtistic, &HDRPostProcessListWidget::contextFilterPanorama,
        &HDRPostProcessListWidget::contextFilterNone};
    for (int i = 0; i < eFilterButtonCount; ++i) {
        // A menu action clicks the hidden button, which toggles its checked state and emits
        // clicked exactly like a user click.
        connect(m_pPostProcessListWidget, kFilterSignals[i], m_pFilterButtons[i], &QPushButton::click);
        connect(m_pFilterButtons[i], &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        // Hidden after connecting: a hidden button still reacts to click() and keeps its checked
        // state.
        m_pFilterButtons[i]->hide();
    }
    for (QPushButton* button : m_pImportanceButtons)
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterImportanceButtonClicked);
    // Every keystroke recomputes visibility for all effect rows.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);
    connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);

    // The applied list's context menu clicks the hidden filter-stack buttons.
    using AppliedSignal = void (HDRAppliedEffectsListWidget::*)();
    static const AppliedSignal kStackSignals[eStackButtonCount] = {
        &HDRAppliedEffectsListWidget::contextFilterAllActivate, &HDRAppliedEffectsListWidget::contextFilterAllToggle,
        &HDRAppliedEffectsListWidget::contextFilterAllSingle, &HDRAppliedEffectsListWidget::contextFilterAllDeactivate};
    for (int i = 0; i < eStackButtonCount; ++i) {
        // Direct connection: the stack button's click and its slot run inside the menu's signal
        // emission, before the context menu handler returns.
        connect(m_pChoosenFilterListWidget, kStackSignals[i], m_pStackButtons[i], &QPushButton::click,
                Qt::DirectConnection);
        m_pStackButtons[i]->hide();
    }
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingListWidget),
                              static_cast<QListWidget*>(m_pPostProcessListWidget),
                              static_cast<QListWidget*>(m_pChoosenFilterListWidget)}) {
        // Mouse tracking is needed for itemEntered to fire on hover without a pressed button.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }
    // Both catalogue lists add their effect on a double click or from their menu.
    for (HDRTonemappingListWidget* list :
         {m_pTonemappingListWidget, static_cast<HDRTonemappingListWidget*>(m_pPostProcessListWidget)}) {
        // A double click and the menu's add action both reach addNewOperator with the clicked
        // catalogue item.
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    // The applied list's commands act at once (direct connections).
    HDRAppliedEffectsListWidget* applied = m_pChoosenFilterListWidget;
    const auto direct = Qt::DirectConnection;
    connect(applied, &HDRAppliedEffectsListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, direct);
    connect(applied, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(applied, &HDRAppliedEffectsListWidget::itemContextRemoveClicked, this,
            &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(applied, &HDRAppliedEffectsListWidget::itemContextCopyClicked, this,
            &HDRPostProcessingDockWidget::copyOperator, direct);
    connect(applied, &HDRAppliedEffectsListWidget::itemContextResetClicked, this,
            &HDRPostProcessingDockWidget::resetOperator, direct);
    // itemChanged also fires for check-state changes, so toggling an applied row's checkbox
    // reaches operatorItemChanged.
    connect(applied, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged, direct);
    connect(applied, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator, direct);
    connect(applied, &HDRAppliedEffectsListWidget::orderChanged, this,
            &HDRPostProcessingDockWidget::operatorOrderChanged, direct);
    // The mode buttons were made by InitializeEditingMode, which must have run before this point.
    for (QPushButton* mode : {m_pFinalizeModeButton, m_pExpertModeButton})
        connect(mode, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);

    auto* row = new QHBoxLayout();
    groupLayout->addLayout(row);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pContent);
    m_pPanoramaCheckBox->setToolTip(FormatToolTip(tr("tooltip 360 Grad Panorama mode")));
    row->addWidget(m_pPanoramaCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pRadiusDisplayButton = new QPushButton(m_pContent);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme(QStringLiteral("RadiusDisplay")));
    m_pRadiusDisplayButton->setToolTip(FormatToolTip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    // Starts unchecked; the radius display is toggled by radiusDisplayClicked.
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);

    m_pMainLayout->addSpacing(-14);
    // The stacked widget receives one parameter page per accepted effect from
    // AddToStackedWidgetFromDoc, which is why it must exist before LoadDefinitions.
    m_pStackedWidget = new QStackedWidget(m_pContent);
    m_pMainLayout->addWidget(m_pStackedWidget);
}

// ---------------------------------------------------------------------------
// Loading the definitions

void HDRPostProcessingDockWidget::LoadDefinitions()
{
    QDomDocument doc;
    QFile file(GetDefinitionsPath());
    // If the file cannot be opened, nothing is logged and an empty document is passed on.
    if (file.open(QIODevice::ReadOnly)) {
        QString error;
        if (!ParseEffectDefinitions(file, doc, error))
            Helper::LogLine("ERROR in PPOperators.xml: " + error);
        file.close();
    }
    // Called in every case, also after a parse error, with whatever the document holds.
    AddToStackedWidgetFromDoc(doc);
}

void HDRPostProcessingDockWidget::LoadAddonDefinitions()
{
    // Without an add-on table no add-on file is read.
    if (!g_pAddonDefinitions)
        return;
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        const QString name = g_pAddonDefinitions->AddonGetXmlName(slot);
        // Empty names and invalid slots are skipped silently, without a log line.
        if (name.isEmpty() || !g_pAddonDefinitions->AddonIsValid(slot))
            continue;
        // The path stays inside "Addons/xml/": a name with a folder part is refused.
        if (!IsBareFileName(name)) {
            Helper::LogLine("ERROR in Addon XML slot " + QString::number(slot) + ": " + name + " is not a file name");
            continue;
        }
        // Example: the name "fx.xml" is read from "<user folder>/Addons/xml/fx.xml".
        const QString path = Helper::GetUserFolder() + "/Addons/xml/" + name;
        QFile file(path);
        // A file that cannot be opened is skipped silently.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDomDocument doc;
        QString error;
        if (ParseEffectDefinitions(file, doc, error))
            Helper::LogLine("Addon XML " + path + " successful");
        else
            Helper::LogLine("ERROR in " + path + ": " + error);
        // Each add-on document appends to the same catalogue, after the built-in entries and the
        // add-ons of lower slots.
        AddToStackedWidgetFromDoc(doc);
        file.close();
    }
}

// ---------------------------------------------------------------------------
// The catalogue lists and their filters

bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(const QString& s1, const QString& s2)
{
    // Both strings are lowercased before comparing, so "apple" sorts before "Banana", unlike a
    // plain QString comparison.
    return s1.toLower() < s2.toLower();
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& group : m_GroupNames) {
        // value() returns an empty list for a group without members, which then adds nothing.
        const QList<QListWidgetItem*> items = m_GroupMembers.value(group);
        QStringList texts;
        texts.reserve(items.size());
        for (const QListWidgetItem* item : items)
            texts.append(item->text());
        // A stable sort keeps equal texts in their catalogue order.
        std::stable_sort(texts.begin(), texts.end(), caseInsensitiveLessThan);
        // Only the group named exactly "tonemapping" goes to the tone-mapping list; every other
        // group goes to the effect list.
        QListWidget* list = group == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingListWidget)
                                                                  : m_pPostProcessListWidget;
        // For each sorted text, all still-unplaced items with that text are added. With two "Blur"
        // entries, both are placed on the first "Blur", and the second pass finds both already in
        // a list.
        for (const QString& text : texts)
            for (QListWidgetItem* item : items)
                if (item->text() == text && !item->listWidget())
                    list->addItem(item);
    }
}

int HDRPostProcessingDockWidget::CatalogueIndexOfId(quint32 id) const
{
    // A linear search returning the first entry whose Qt::UserRole data equals the id; the cost
    // grows with the catalogue size.
    for (int i = 0; i < m_ListWidgetItems.size(); ++i)
        if (m_ListWidgetItems[i]->data(Qt::UserRole).toUInt() == id)
            return i;
    return -1;
}

bool HDRPostProcessingDockWidget::IsKernelInWidgetList(const QString& kernel) const
{
    // Example: "Blur" is found when the list holds "BLUR".
    return m_KernelNames.contains(kernel, Qt::CaseInsensitive);
}

void HDRPostProcessingDockWidget::updateFilterList()
{
    const QString search = m_pSearchLineEdit->text();
    // The panorama button is checkable, so its state persists between menu clicks.
    const bool panoramaOnly = m_pFilterButtons[eFilterPanorama]->isChecked();
    const bool allImportances = m_pImportanceButtons[eImportanceAll]->isChecked();
    for (int r = 0; r < m_pPostProcessListWidget->count(); ++r) {
        QListWidgetItem* item = m_pPostProcessListWidget->item(r);
        // An id missing from the catalogue yields -1, which is clamped to entry 0 here.
        const int index = std::max(0, CatalogueIndexOfId(item->data(Qt::UserRole).toUInt()));
        // Rows whose catalogue index has no operator entry are left as they are.
        if (index >= m_vecOperators.size())
            continue;
        const SOperator& op = m_vecOperators[index];
        // An empty search string is contained in every name, so it hides nothing.
        if (!op.name.contains(search, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        const QColor tint = item->background().color();
        // Only categories 1 to 6 are compared; an item whose tint equals category c takes button
        // c's checked state as its visibility.
        for (int category = eFilterEnhance; category <= eFilterArtistic; ++category)
            if (tint == s_PPOperatorColors[category])
                item->setHidden(!m_pFilterButtons[category]->isChecked());
        // The panorama filter applies on top of the category result and can only hide.
        if (panoramaOnly && !op.pano)
            item->setHidden(true);
        // Importance is checked only for rows still visible and only when the "all" importance
        // button is off.
        if (!item->isHidden() && !allImportances) {
            const int importance = MP_UI_getKernelImportance(op.kernel.toLatin1().constData());
            // Importances outside 1 to 3 never hide a row; for 2, the row stays only while
            // importance button 2 is checked.
            if (importance >= 1 && importance <= 3 && !m_pImportanceButtons[importance]->isChecked())
                item->setHidden(true);
        }
    }
    // The header is refreshed after every visibility pass so it matches the visible rows.
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    const QObject* button = sender();
    // "All" checks and "None" unchecks the six category buttons; the panorama button is left alone
    // by both.
    if (button == m_pFilterButtons[eFilterAll] || button == m_pFilterButtons[eFilterNone])
        for (int category = eFilterEnhance; category <= eFilterArtistic; ++category)
            m_pFilterButtons[category]->setChecked(button == m_pFilterButtons[eFilterAll]);
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    // The importance buttons act as one exclusive group; clicking the already-checked button
    // leaves it checked, because the sender is always set to true.
    for (QPushButton* button : m_pImportanceButtons)
        button->setChecked(button == sender());
    updateFilterList();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    // Zero spacing and margins for the hidden category button row.
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// The help dock's text: the panel, its real-time playback and its panorama mode.
void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    // The three translated texts are concatenated in this order, followed by one "</br>".
    text = tr("HDRPostProcessingDockWidget") + tr("HDRPostProcessingDockWidget RealtimeAnimMode") +
           tr("HDRPostProcessingDockWidget PanoramaMode") + "</br>";
}
