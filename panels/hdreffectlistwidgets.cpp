/*
 * Provides context-menu lists for applied effects, tone mappings and post-process filters. The
 * applied list maps each menu action to a signal, to a check-state change or to a move of the
 * clicked item. Both menu moves and drag-and-drop end in FinishReorder, which records the
 * new-to-old row mapping in the shared OldIndexList and emits orderChanged once, only when the
 * order actually changed. The post-process list extends the tone-mapping list's add action with
 * filter-category actions whose icons follow the owning panel's buttons. All three lists open
 * their menus through the one replaceable s_pExecMenu.
 */
#include "panels/hdreffectlistwidgets.h"

#include "panels/hdrpostprocessingdockwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

namespace
{

// Runs the menu modally at a global position; a chosen action's triggered signal fires before this
// returns.
void EffectListsExecMenu(QMenu* menu, const QPoint& pos) { menu->exec(pos); }

// The applied list's texts keep the context of the list's documented name.
QString AppliedListText(const char* text) { return QCoreApplication::translate("_QListWidget", text); }

} // namespace

// ---------------------------------------------------------------------------
// HDRAppliedEffectsListWidget

QVarLengthArray<unsigned, 256> HDRAppliedEffectsListWidget::OldIndexList;
// All three list classes open menus through this pointer, so assigning another function replaces
// the modal exec for each of them.
void (*HDRAppliedEffectsListWidget::s_pExecMenu)(QMenu*, const QPoint&) = EffectListsExecMenu;

HDRAppliedEffectsListWidget::HDRAppliedEffectsListWidget(QWidget* parent) : QListWidget(parent)
{
    // The object name matches the translation context that AppliedListText uses.
    setObjectName(QStringLiteral("_QListWidget"));
    // Every action is owned by the list and routed to contextClick, which tells the actions apart
    // by sender().
    auto make = [this](const char* icon, const QString& text) {
        auto* action = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
        connect(action, &QAction::triggered, this, &HDRAppliedEffectsListWidget::contextClick);
        return action;
    };
    m_pActivateAct = make("KontextMenuInactive", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "aktivieren")));
    m_pDeactivateAct = make("KontextMenuActive", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "deaktivieren")));
    m_pFilterAllActivateAct = make("StacklistAllActive", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllActivateAct")));
    m_pFilterAllToggleAct = make("StacklistUptothis", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllToggleAct")));
    m_pFilterAllSingleAct = make("StacklistOnlythis", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllSingleAct")));
    m_pFilterAllDeactivateAct = make("StacklistAllInActive", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllDeactivateAct")));
    m_pCopyAct = make("KontextMenuDuplicate", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "kopieren")));
    m_pResetAct = make("KontextMenuToDefault", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "zurücksetzen")));
    m_pTopAct = make("KontextMenuTop", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "zum Listenanfang")));
    m_pBottomAct = make("KontextMenuBottom", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "zum Listenende")));
    m_pRemoveAct = make("KontextMenuDelete", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "entfernen")));
    m_pRemoveAllAct = make("KontextMenuDeleteAll", AppliedListText(QT_TRANSLATE_NOOP("_QListWidget", "alle entfernen")));
}

HDRAppliedEffectsListWidget::~HDRAppliedEffectsListWidget() = default;

void HDRAppliedEffectsListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The item under the cursor is kept for contextClick; it is null when the click lands on empty
    // space, and the menu then lacks the per-item actions.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        // Only the action that flips the current check state is offered.
        menu.addAction(m_pContextItem->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllActivateAct);
    if (m_pContextItem) {
        menu.addAction(m_pFilterAllToggleAct);
        menu.addAction(m_pFilterAllSingleAct);
    }
    menu.addAction(m_pFilterAllDeactivateAct);
    if (m_pContextItem) {
        menu.addSeparator();
        menu.addAction(m_pCopyAct);
        menu.addAction(m_pResetAct);
        menu.addSeparator();
        const int r = row(m_pContextItem);
        bool moves = false;
        // Example with 3 rows: row 0 offers only "to bottom", row 2 only "to top", and row 1
        // offers both. A single row offers neither and gets no extra separator.
        if (r > 0 && count() > 1) {
            menu.addAction(m_pTopAct);
            moves = true;
        }
        if (r < count() - 1) {
            menu.addAction(m_pBottomAct);
            moves = true;
        }
        if (moves)
            menu.addSeparator();
        menu.addAction(m_pRemoveAct);
    } else {
        menu.addSeparator();
    }
    menu.addAction(m_pRemoveAllAct);
    s_pExecMenu(&menu, event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRAppliedEffectsListWidget::contextClick()
{
    // Activate and deactivate do nothing without a stored item; copy, reset and remove pass the
    // stored item, which may be null, to their signals.
    const QObject* action = sender();
    if (action == m_pActivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Checked);
    else if (action == m_pDeactivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Unchecked);
    else if (action == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (action == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (action == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (action == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (action == m_pCopyAct)
        emit itemContextCopyClicked(m_pContextItem);
    else if (action == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
    else if (action == m_pRemoveAct)
        emit itemContextRemoveClicked(m_pContextItem);
    else if (action == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
    else if (action == m_pTopAct || action == m_pBottomAct)
        MoveContextItem(action == m_pTopAct);
}

void HDRAppliedEffectsListWidget::MoveContextItem(bool toTop)
{
    if (!m_pContextItem || row(m_pContextItem) < 0)
        return;
    // The order before the move lets FinishReorder build the old-index mapping.
    QList<QListWidgetItem*> before;
    before.reserve(count());
    for (int i = 0; i < count(); ++i)
        before.append(item(i));
    // Signals are blocked during take and insert so the move sends no intermediate notifications;
    // the previous blocking state is restored afterwards.
    const bool blocked = blockSignals(true);
    takeItem(row(m_pContextItem));
    // After takeItem, count() is the index just past the end, so the item goes last.
    const int target = toTop ? 0 : count();
    insertItem(target, m_pContextItem);
    setCurrentRow(target);
    blockSignals(blocked);
    FinishReorder(before);
}

void HDRAppliedEffectsListWidget::dropEvent(QDropEvent* event)
{
    // The snapshot must be taken before the base class rearranges the rows.
    QList<QListWidgetItem*> before;
    before.reserve(count());
    for (int i = 0; i < count(); ++i)
        before.append(item(i));
    QListWidget::dropEvent(event);
    FinishReorder(before);
}

void HDRAppliedEffectsListWidget::FinishReorder(const QList<QListWidgetItem*>& before)
{
    bool changed = false;
    OldIndexList.clear();
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* now = item(i);
        if (i >= before.size() || before.at(i) != now)
            changed = true;
        // OldIndexList[i] is the former row of the item now at row i. Example: A,B,C with C moved
        // to the top gives C,A,B and the list 2,0,1. An item missing from the snapshot maps to 0.
        // The list is static, so all instances share it.
        OldIndexList.append(unsigned(std::max<qsizetype>(0, before.indexOf(now))));
    }
    if (changed)
        emit orderChanged();
}

// ---------------------------------------------------------------------------
// HDRTonemappingListWidget

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuTMadd")), tr("hinzufügen"), this);
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

HDRTonemappingListWidget::~HDRTonemappingListWidget() = default;

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The add action is offered only over an item, yet the base handler runs either way.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        HDRAppliedEffectsListWidget::s_pExecMenu(&menu, event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

// ---------------------------------------------------------------------------
// HDRPostProcessListWidget

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent)
    : HDRTonemappingListWidget(parent), m_pPanel(qobject_cast<HDRPostProcessingDockWidget*>(parent))
{
    // The source texts are looked up through tr in the constructor, so their order must follow the
    // action indices.
    const char* const texts[eFilterActionCount] = {
        QT_TR_NOOP("m_pFilterAllAct"),       QT_TR_NOOP("m_pFilterEnhanceAct"), QT_TR_NOOP("m_pFilterGeometryAct"),
        QT_TR_NOOP("m_pFilterExposureAct"),  QT_TR_NOOP("m_pFilterColorizeAct"), QT_TR_NOOP("m_pFilterSmoothAct"),
        QT_TR_NOOP("m_pFilterArtisticAct"),  QT_TR_NOOP("m_pFilterPanoramaAct"), QT_TR_NOOP("m_pFilterNoneAct")};
    for (int i = 0; i < eFilterActionCount; ++i) {
        // Only "all" and "none" get fixed icons here; the other icons are set each time the menu
        // opens.
        const char* icon = i == eAll ? "FilterListAllActive" : (i == eNone ? "FilterListAllInActive" : nullptr);
        m_pFilterActs[i] = new QAction(icon ? QIcon::fromTheme(QLatin1String(icon)) : QIcon(), tr(texts[i]), this);
        connect(m_pFilterActs[i], &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
}

HDRPostProcessListWidget::~HDRPostProcessListWidget() = default;

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Icons of the category and panorama actions by the state of the panel's buttons.
    static const char* const kIcons[eFilterActionCount][2] = {
        {nullptr, nullptr},
        {"FilterListEnhanceActive", "FilterListEnhanceInActive"},
        {"FilterListGeometryActive", "FilterListGeometryInActive"},
        {"FilterListLuminanceActive", "FilterListLuminanceInActive"},
        {"FilterListColorActive", "FilterListColorInActive"},
        {"FilterListSmoothActive", "FilterListSmoothInActive"},
        {"FilterListArtisticActive", "FilterListArtisticInActive"},
        {"FilterListPanoramaActive", "FilterListPanoramaInActive"},
        {nullptr, nullptr}};
    auto addCategory = [this](QMenu& menu, int i) {
        const QPushButton* button = m_pPanel ? m_pPanel->m_pFilterButtons[i] : nullptr;
        const bool checked = button && button->isChecked();
        // A checked panel button shows the active icon. Only the category and panorama rows of
        // kIcons are read, because addCategory is called only for those indices.
        m_pFilterActs[i]->setIcon(QIcon::fromTheme(QLatin1String(kIcons[i][checked ? 0 : 1])));
        menu.addAction(m_pFilterActs[i]);
    };

    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterActs[eAll]);
    menu.addAction(m_pFilterActs[eNone]);
    menu.addSeparator();
    for (int i = eEnhance; i <= eArtistic; ++i)
        addCategory(menu, i);
    menu.addSeparator();
    addCategory(menu, ePanorama);
    HDRAppliedEffectsListWidget::s_pExecMenu(&menu, event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    const QObject* action = sender();
    if (action == m_pAddAct) {
        emit contextItemAdd(m_pContextItem);
        return;
    }
    // A sender matching no filter action leaves i at eFilterActionCount and falls to the default
    // case.
    int i = 0;
    while (i < eFilterActionCount && action != m_pFilterActs[i])
        ++i;
    switch (i) {
    case eAll: emit contextFilterAll(); break;
    case eEnhance: emit contextFilterEnhance(); break;
    case eGeometry: emit contextFilterGeometry(); break;
    case eExposure: emit contextFilterExposure(); break;
    case eColorize: emit contextFilterColorize(); break;
    case eSmooth: emit contextFilterSmooth(); break;
    case eArtistic: emit contextFilterArtistic(); break;
    case ePanorama: emit contextFilterPanorama(); break;
    case eNone: emit contextFilterNone(); break;
    default: break;
    }
}
