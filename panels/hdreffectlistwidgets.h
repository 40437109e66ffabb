#pragma once
// The three lists of the effect panel: the tone-mapping catalogue, the effect
// catalogue with its category filter menu, and the list of the effects applied to
// the bound chain, reordered by dragging or from its context menu. The lists only
// emit signals; the panel carries the commands out. GUI thread only.

#include <QListWidget>
#include <QVarLengthArray>

class QAction;
class QMenu;
class HDRPostProcessingDockWidget;

// The list of the applied effects, in chain order (object name "_QListWidget",
// the name the translations and style sheets know it by).
class HDRAppliedEffectsListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRAppliedEffectsListWidget(QWidget* parent);
    ~HDRAppliedEffectsListWidget() override;

    // After every reorder: for each row i, the row the item now at row i had
    // before. Shared by all instances (there is one); 256 entries in place.
    static QVarLengthArray<unsigned, 256> OldIndexList;

    // Runs a context menu (tests replace it, since a modal menu would block).
    static void (*s_pExecMenu)(QMenu* menu, const QPoint& globalPos);

    QListWidgetItem* m_pContextItem = nullptr;
    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pTopAct = nullptr;
    QAction* m_pBottomAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

private slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MoveContextItem(bool toTop);
    // Rebuilds OldIndexList from the rows before a reorder; emits orderChanged()
    // when any row now holds another item.
    void FinishReorder(const QList<QListWidgetItem*>& before);
};

// The catalogue list of the tone-mapping operators.
class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent);
    ~HDRTonemappingListWidget() override;

    QListWidgetItem* m_pContextItem = nullptr;
    QAction* m_pAddAct = nullptr;

signals:
    void contextItemAdd(QListWidgetItem* item);

protected slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The catalogue list of all other effects; its menu also switches the category
// filters of the panel given at construction.
class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(QWidget* parent);
    ~HDRPostProcessListWidget() override;

    // The nine filter actions in the order all, edge, geometry, exposure, colour,
    // smoothing, artistic, panorama, none.
    enum EFilterAction { eAll = 0, eEnhance, eGeometry, eExposure, eColorize, eSmooth, eArtistic, ePanorama, eNone,
                         eFilterActionCount };
    QAction* m_pFilterActs[eFilterActionCount] = {};

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterPanorama();
    void contextFilterNone();

protected slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    HDRPostProcessingDockWidget* m_pPanel = nullptr;
};
