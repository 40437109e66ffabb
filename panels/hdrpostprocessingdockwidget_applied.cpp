// The applied effects of the effect panel: binding a preset's chain, adding,
// copying, removing, clearing, resetting, reordering and switching effects,
// selecting one to fill its page, the layer icons and the lists' headers. The
// applied list shows the bound chain row for row; every edit goes to both.

#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_settings.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "panels/hdreffectlistwidgets.h"
#include "panels/hdrpositionpicker.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>

namespace
{

// The layer states of an applied effect (CPostProcessing::GetLayerIconIndex):
// icon name and layer text; indices above 3 show the last row.
struct SLayerState
{
    const char* icon;
    const char* text;
};
// Indexed by the result of GetLayerIconIndex. setOperatorLayerIcon clamps any index above 4 to the
// last entry and skips the table for negative ones, so such rows keep their old icon and get empty
// layer text.
const SLayerState kLayerStates[5] = {{"Layer_00_normal", "normal"},
                                     {"Layer_01_lighten", "aktiv"},
                                     {"Layer_00_normal+selective", "normal"},
                                     {"Layer_01_lighten+selective", "aktiv"},
                                     {"Layer_xx_impossible", "nicht verfügbar"}};

// The effect's tool tip of the definitions, "tooltip <kernel>" in their context.
QString EffectToolTipText(const QString& kernel)
{
    // The lookup key is the kernel with "tooltip " in front, encoded as UTF-8 for translate. It
    // uses the same context as the definition texts, so the effect's tool tip comes from the
    // definitions' translations.
    return QCoreApplication::translate("PPOperators.xml", ("tooltip " + kernel).toUtf8().constData());
}

} // namespace

// ---------------------------------------------------------------------------
// Requests and lookups

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool tileChanged)
{
    // With no chain bound, nothing is flagged and the host is not asked to update.
    if (!m_pCurrentPostProcessing)
        return;
    // These flags are only ever set here, never cleared.
    if (changed)
        m_pCurrentPostProcessing->m_bChanged = true;
    if (tileChanged)
        m_pCurrentPostProcessing->m_bKeepTileButtons = true;
    // Without a host, the flags are set but no update is requested.
    if (HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get())
        host->UpdateCurrentPostProcessing();
}

// An id missing from the catalogue makes CatalogueIndexOfId return a negative value, and max turns
// that into 0. Callers therefore get the first catalogue entry for an unknown id and cannot tell
// the two cases apart.
int HDRPostProcessingDockWidget::FindOperatorListItemIdx(unsigned int id) const
{
    return std::max(0, CatalogueIndexOfId(quint32(id)));
}

QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(unsigned int id) const
{
    const int index = FindOperatorListItemIdx(id);
    // The index is already at least 0, so only the upper bound needs checking. With an empty
    // catalogue, index 0 yields nullptr.
    return index < m_ListWidgetItems.size() ? m_ListWidgetItems[index] : nullptr;
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const
{
    const QListWidgetItem* item = m_pChoosenFilterListWidget->item(int(row));
    // A missing row and an unknown id both give 0, the same as the first catalogue entry.
    return item ? FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) : 0;
}

int HDRPostProcessingDockWidget::CatalogueIndexOfRow(int row) const
{
    const QListWidgetItem* item = m_pChoosenFilterListWidget->item(row);
    // Unlike FindOperatorListItemIdxByRow, this keeps -1 for a missing row or an unknown id, so
    // callers can skip rows without a page.
    return item ? CatalogueIndexOfId(item->data(Qt::UserRole).toUInt()) : -1;
}

void HDRPostProcessingDockWidget::RecordCheckStates()
{
    // Stores a per-row snapshot of the check boxes. operatorItemChanged compares against it to
    // tell a real toggle from other item edits, so it must be renewed whenever rows are added,
    // removed or moved.
    m_CheckStates.clear();
    for (int r = 0; r < m_pChoosenFilterListWidget->count(); ++r)
        m_CheckStates.append(m_pChoosenFilterListWidget->item(r)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::ShowPagesByExpertMode()
{
    // Only in expert mode does the page stack's visibility follow whether any effect is applied.
    // Otherwise its visibility is left untouched.
    if (m_pExpertModeButton->isChecked())
        m_pStackedWidget->setVisible(m_pChoosenFilterListWidget->count() > 0);
}

// ---------------------------------------------------------------------------
// Binding a chain

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* chain)
{
    // Without a chain, the title keeps the prefix and an empty name.
    m_sTitle = tr("Expertenmodus") + ": " + (chain ? chain->GetDisplayName() : QString());
    SetHighlighted(false);
    m_pCurrentPostProcessing = chain;
    {
        // The blocker keeps the list from emitting signals while it is emptied and the chain is
        // half bound.
        const QSignalBlocker blocker(m_pChoosenFilterListWidget);
        m_pChoosenFilterListWidget->clear();
    }
    // With no chain, the list stays empty and the check snapshot is cleared to match.
    if (!chain) {
        RecordCheckStates();
        updateListHeader();
        return;
    }
    std::vector<SOperator>& ops = chain->Operators();
    for (size_t i = 0; i < ops.size(); ++i) {
        QListWidgetItem* source = FindOperatorListItem(ops[i].id);
        // Only the last addOperator call selects its row, so the page is chosen and shown once
        // instead of once per effect.
        const bool last = i + 1 == ops.size();
        // FindOperatorListItem maps an unknown id to the first catalogue item, so a separate
        // CatalogueIndexOfId check is needed to spot effects the catalogue lacks.
        if (source && CatalogueIndexOfId(ops[i].id) >= 0) {
            addOperator(source, last);
            continue;
        }
        // An effect the catalogue lacks keeps its own name and id, so that it
        // selects no page instead of another effect's.
        QListWidgetItem unknown(ops[i].name);
        // addOperator copies this item, so the local object may go out of scope after the call.
        unknown.setData(Qt::UserRole, QVariant(uint(ops[i].id)));
        addOperator(&unknown, last);
    }
    // addOperator always checks its rows. This pass therefore writes each row's text back as the
    // operator's name and unchecks the rows of inactive operators, without emitting list signals.
    for (int j = 0; j < m_pChoosenFilterListWidget->count() && j < int(ops.size()); ++j) {
        QListWidgetItem* item = m_pChoosenFilterListWidget->item(j);
        ops[size_t(j)].name = item->text();
        if (!ops[size_t(j)].active) {
            const QSignalBlocker blocker(m_pChoosenFilterListWidget);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // Every position, line, spline and geometry picker on every page is rebound to the new chain,
    // not only those of the bound effects. Colour pickers are not included.
    for (const SParameterSet& set : m_ParameterSets)
        for (const auto* list : {&set.positions, &set.lines, &set.splines, &set.geometries})
            for (HDRPositionPicker* picker : *list) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(chain);
            }
    // This always selects row 0. For an empty chain, selectOperator finds no rows and hides the
    // stack in expert mode.
    selectOperator(0);
    updateListHeader();
}

// ---------------------------------------------------------------------------
// Adding, copying, removing

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* pListWidgetItem, bool bSelect)
{
    if (!pListWidgetItem)
        return nullptr;
    // The row is a copy of the source item, carrying its text, id data and background, so the
    // catalogue item stays in its own list.
    auto* item = new QListWidgetItem(*pListWidgetItem);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Every new row starts checked. SetCurrentPostProcessing unchecks the rows of inactive
    // operators afterwards.
    item->setCheckState(Qt::Checked);
    m_pChoosenFilterListWidget->addItem(item);
    if (bSelect) {
        selectOperator(m_pChoosenFilterListWidget->count() - 1);
        ShowPagesByExpertMode();
    }
    // The icon and tool tip of every row are renewed, not only the new one.
    updateAllLayerIcons();
    // The chain is not touched here. Each caller pushes the matching SOperator itself so that rows
    // and operators stay aligned index for index.
    return item;
}

QListWidgetItem* HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* pListWidgetItem)
{
    if (!m_pCurrentPostProcessing || !pListWidgetItem)
        return nullptr;
    const int c = CatalogueIndexOfId(pListWidgetItem->data(Qt::UserRole).toUInt());
    // An id outside the catalogue adds nothing to either the chain or the list.
    if (c < 0)
        return nullptr;
    // The new operator copies the catalogue entry's metadata only. Its parameter groups are built
    // below from the page controls' defaults.
    const SOperator& source = m_vecOperators[c];
    SOperator op;
    op.kernel = source.kernel;
    op.id = source.id;
    op.name = source.name;
    op.type = source.type;
    op.precalcSmooth = source.precalcSmooth;
    op.readBWPoint = source.readBWPoint;
    op.calcBW = source.calcBW;
    op.calcGradation = source.calcGradation;
    op.pano = source.pano;
    op.active = true;

    // Groups by kind: sliders, positions, lines, splines, colours, layer, geometry.
    const SParameterSet& set = m_ParameterSets[size_t(c)];
    // Appends a group of the given kind and returns it. Each reference is filled before add is
    // called again.
    auto add = [&op](int32_t type) -> SParameter& {
        op.groups.emplace_back();
        op.groups.back().type = type;
        return op.groups.back();
    };
    for (HDRSlider* slider : set.sliders)
        add(eSLIDER).values[0] = slider->GetCenterValueF();
    for (HDRPositionPicker* picker : set.positions)
        picker->GetDefaultValues(add(ePOS).values);
    for (HDRPositionPicker* picker : set.lines)
        picker->GetDefaultValues(add(eLINE).values);
    for (HDRPositionPicker* picker : set.splines)
        picker->GetDefaultValues(add(eSPLINE).values);
    for (HDRPositionPicker* picker : set.colors)
        picker->GetDefaultValues(add(eCOLOR).values);
    // Each layer control pair gets mode 0 and 100 % opacity, the same values FillPage writes on
    // reset.
    for (int i = 0; i < set.layerModes.size(); ++i) {
        SParameter& layer = add(eCOMBO);
        layer.values[0] = 0.0f;
        layer.values[1] = 100.0f;
    }
    for (HDRPositionPicker* picker : set.geometries)
        picker->GetDefaultValues(add(eGEO).values);

    // The operator is pushed before the row is added, because addOperator selects the new row and
    // selectOperator only fills a page when the row index is below the chain's size.
    m_pCurrentPostProcessing->Operators().push_back(op);
    QListWidgetItem* item = addOperator(pListWidgetItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return item;
}

QListWidgetItem* HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* pListWidgetItem)
{
    if (!m_pCurrentPostProcessing || !pListWidgetItem)
        return nullptr;
    const int c = CatalogueIndexOfId(pListWidgetItem->data(Qt::UserRole).toUInt());
    const int r = m_pChoosenFilterListWidget->row(pListWidgetItem);
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    // Copying needs a catalogue entry and a row that has an operator behind it.
    if (c < 0 || r < 0 || r >= int(ops.size()))
        return nullptr;
    // The copy takes the catalogue's metadata and name but the clicked row's current groups. It
    // therefore repeats the present settings, not the defaults, and is appended at the end,
    // checked.
    SOperator op = m_vecOperators[c];
    op.active = true;
    op.groups = ops[size_t(r)].groups;
    ops.push_back(op);
    QListWidgetItem* item = addOperator(pListWidgetItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return item;
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* pListWidgetItem)
{
    if (!m_pCurrentPostProcessing || !pListWidgetItem)
        return;
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    // A confirmation is asked only when a host exists and asks before removing. Declining leaves
    // both the list and the chain unchanged.
    if (host && host->AskBeforeRemoving() &&
        !host->Ask(tr("Operator entfernen"),
                   tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(pListWidgetItem->text()))) {
        updateListHeader();
        return;
    }
    // The check state is read before the item is deleted. Only removing a checked row marks the
    // chain changed.
    const bool wasChecked = pListWidgetItem->checkState() == Qt::Checked;
    const int r = m_pChoosenFilterListWidget->row(pListWidgetItem);
    // An item that is not in the applied list removes nothing, even after the question was
    // answered.
    if (r < 0)
        return;
    // takeItem hands the item to the caller, and delete frees it.
    delete m_pChoosenFilterListWidget->takeItem(r);
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    // Row r and operator r are the same effect because the list mirrors the chain row for row.
    if (r < int(ops.size()))
        ops.erase(ops.begin() + r);
    ShowPagesByExpertMode();
    if (wasChecked)
        UpdatePostProcessing(true, false);
    // Rows after r have moved up one place, so the snapshot is renewed to keep operatorItemChanged
    // comparing against the right rows.
    RecordCheckStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!m_pCurrentPostProcessing)
        return;
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    if (host && host->AskBeforeRemoving() &&
        !host->Ask(tr("Alle Operatoren entfernen"), tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    clearOperatorList();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    if (!m_pCurrentPostProcessing)
        return;
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    // Walking from the last row down keeps each r naming the same row and operator while items are
    // erased.
    for (int r = m_pChoosenFilterListWidget->count() - 1; r >= 0; --r) {
        delete m_pChoosenFilterListWidget->takeItem(r);
        if (r < int(ops.size()))
            ops.erase(ops.begin() + r);
        ShowPagesByExpertMode();
    }
    // The chain is marked changed even when the list was already empty.
    UpdatePostProcessing(true, false);
    RecordCheckStates();
    updateListHeader();
}

// ---------------------------------------------------------------------------
// Filling and resetting a page

bool HDRPostProcessingDockWidget::FillPage(int index, SOperator& op, bool reset)
{
    // index must be a valid catalogue index. The builder appends one parameter set per catalogue
    // operator in the same order, so the catalogue index also selects the page's controls.
    const SParameterSet& set = m_ParameterSets[size_t(index)];
    // Each kind keeps its own counter, so the nth group of a kind goes to the nth control of that
    // kind. For example, groups [slider, position, slider] fill slider 0, position 0 and slider 1.
    int slider = 0, position = 0, line = 0, spline = 0, colour = 0, layer = 0, geometry = 0;
    // This becomes true when any matched slider is a radius slider. selectOperator uses it to
    // enable the radius button.
    bool radius = false;
    // A chain may hold more groups of a kind than the page has controls (an older
    // preset): those groups are skipped.
    for (SParameter& group : op.groups) {
        // v points into the chain's stored group, so a reset writes the defaults into the chain
        // itself.
        float* v = group.values;
        HDRPositionPicker* picker = nullptr;
        switch (group.type) {
        case eSLIDER:
            if (slider < set.sliders.size()) {
                HDRSlider* s = set.sliders[slider];
                if (reset)
                    v[0] = s->GetCenterValueF();
                s->SetResetToValueF(v[0]);
                radius = radius || s->m_bIsRadius;
            }
            // The counter advances even without a matching control, so an extra group does not
            // shift the groups that follow it.
            ++slider;
            continue;
        case eCOMBO:
            if (layer < set.layerModes.size()) {
                GUI::CComboBox* box = set.layerModes[layer];
                QDoubleSpinBox* opacity = set.layerOpacities[layer];
                // The box and the spin box emit no change signals while they are filled from the
                // chain.
                const QSignalBlocker boxBlocker(box);
                const QSignalBlocker opacityBlocker(opacity);
                if (reset) {
                    box->setCurrentIndex(0);
                    opacity->setValue(100.0);
                    // After reset, the group holds the first blend row's mode, 0, and 100 %
                    // opacity.
                    v[0] = float(box->currentData().toInt());
                    v[1] = float(opacity->value());
                } else {
                    // The box rows are not in mode order, so the stored mode is searched by item
                    // data. For example, a stored 3.0 stops at index 5, "Multiplizieren", after
                    // four modes and a separator. If no row matches, the loop leaves the last row
                    // selected.
                    for (int i = 0; i < box->count(); ++i) {
                        box->setCurrentIndex(i);
                        if (box->itemData(i).toInt() == int(v[0]))
                            break;
                    }
                    opacity->setValue(double(v[1]));
                }
                box->update();
                opacity->update();
            }
            ++layer;
            continue;
        case ePOS:
            // A group beyond the page's pickers of its kind gets no picker and is skipped after
            // counting.
            picker = position < set.positions.size() ? set.positions[position] : nullptr;
            ++position;
            break;
        case eLINE:
            picker = line < set.lines.size() ? set.lines[line] : nullptr;
            ++line;
            break;
        case eSPLINE:
            picker = spline < set.splines.size() ? set.splines[spline] : nullptr;
            ++spline;
            break;
        case eCOLOR:
            picker = colour < set.colors.size() ? set.colors[colour] : nullptr;
            ++colour;
            break;
        case eGEO:
            picker = geometry < set.geometries.size() ? set.geometries[geometry] : nullptr;
            ++geometry;
            break;
        // Groups of any other type are skipped without advancing a counter.
        default:
            continue;
        }
        if (!picker)
            continue;
        if (reset)
            picker->GetDefaultValues(v);
        switch (group.type) {
        // Values are read as x,y pairs. A position uses pair 0, a line pairs 0–1 (v[0..3]), a
        // spline pairs 0–5 (v[0..11]), and a geometry PositionCount pairs. A colour passes only
        // v[2], v[3] and v[4].
        case ePOS: picker->SetPos(v[0], v[1], 0); break;
        case eLINE:
            for (unsigned n = 0; n < 2; ++n)
                picker->SetPos(v[2 * n], v[2 * n + 1], n);
            break;
        case eSPLINE:
            for (unsigned n = 0; n < 6; ++n)
                picker->SetPos(v[2 * n], v[2 * n + 1], n);
            break;
        case eCOLOR: picker->SetColor(v[2], v[3], v[4]); break;
        // Only geometry groups reach this branch, because every other type has already continued
        // or broken out above.
        default:
            for (unsigned n = 0; n < unsigned(HDRPositionPicker::PositionCount); ++n)
                picker->SetPos(v[2 * n], v[2 * n + 1], n);
            break;
        }
        picker->UpdateDisplay();
        if (group.type == eSPLINE)
            picker->RefreshComboBox();
    }
    return radius;
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* pListWidgetItem)
{
    if (!m_pCurrentPostProcessing || !pListWidgetItem)
        return;
    const int c = CatalogueIndexOfId(pListWidgetItem->data(Qt::UserRole).toUInt());
    const int r = m_pChoosenFilterListWidget->row(pListWidgetItem);
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    if (c < 0 || r < 0 || r >= int(ops.size()))
        return;
    // A reset overwrites the chain operator's values and the page's controls with the defaults.
    FillPage(c, ops[size_t(r)], true);
    // Only a checked effect marks the chain changed.
    if (pListWidgetItem->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    // A reset puts layer modes back to their first mode, so the icons are renewed.
    updateAllLayerIcons();
    updateListHeader();
}

// ---------------------------------------------------------------------------
// Order, check boxes and the stack commands

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    // The list has already been reordered. OldIndexList gives, for each new row i, the operator's
    // former index. For example, dragging C of [A,B,C] to the front gives [2,0,1], and the chain
    // becomes [C,A,B].
    const std::vector<SOperator> before = ops;
    ops.clear();
    const auto& oldRows = HDRAppliedEffectsListWidget::OldIndexList;
    for (int i = 0; i < m_pChoosenFilterListWidget->count() && i < oldRows.size(); ++i)
        if (oldRows[i] < before.size())
            ops.push_back(before[oldRows[i]]);
    RecordCheckStates();
    const QListWidgetItem* current = m_pChoosenFilterListWidget->currentItem();
    // The chain is marked changed only when the current row is checked.
    if (current && current->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* pListWidgetItem)
{
    if (!m_pCurrentPostProcessing || !pListWidgetItem)
        return;
    const int r = m_pChoosenFilterListWidget->row(pListWidgetItem);
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    if (r < 0 || r >= int(ops.size()))
        return;
    const bool checked = pListWidgetItem->checkState() == Qt::Checked;
    ops[size_t(r)].active = checked;
    // Rows beyond the snapshot are padded with their present state, so they register no change.
    while (m_CheckStates.size() <= r)
        m_CheckStates.append(checked);
    // Item edits that do not flip the check box, such as a new text or icon, leave the chain
    // unmarked.
    if (m_CheckStates[r] != checked)
        UpdatePostProcessing(true, false);
    m_CheckStates[r] = checked;
    updateListHeader();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    if (!m_pCurrentPostProcessing)
        return;
    QListWidget* list = m_pChoosenFilterListWidget;
    // The sender decides which stack command runs. Any other sender leaves every row's state as it
    // is.
    const QObject* button = sender();
    {
        const QSignalBlocker blocker(list);
        // last is the highest selected row, or 0 if none is selected. For example, with rows 1 and
        // 3 selected, "up to this" checks rows 0 to 3.
        int last = 0;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->isSelected())
                last = r;
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* item = list->item(r);
            bool on = item->checkState() == Qt::Checked;
            if (button == m_pStackButtons[eStackAllOn])
                on = true;
            else if (button == m_pStackButtons[eStackUpToThis])
                on = r <= last;
            else if (button == m_pStackButtons[eStackOnlyThis])
                on = item->isSelected();
            else if (button == m_pStackButtons[eStackAllOff])
                on = false;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The snapshot is renewed first, and then copied into the operators' active flags, because the
    // blocked list raised no item signals.
    RecordCheckStates();
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    for (int r = 0; r < m_CheckStates.size() && r < int(ops.size()); ++r)
        ops[size_t(r)].active = m_CheckStates[r];
    UpdatePostProcessing(true, false);
    updateListHeader();
}

// ---------------------------------------------------------------------------
// Selecting

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // A negative row coming from the list's own signal is ignored. A direct call with -1 still
    // runs the rest but selects no page.
    if (row < 0 && sender() == m_pChoosenFilterListWidget)
        return;
    bool radius = false;
    if (m_pChoosenFilterListWidget->count() == 0) {
        if (m_pExpertModeButton->isChecked())
            m_pStackedWidget->hide();
    } else if (m_pCurrentPostProcessing) {
        const int p = CatalogueIndexOfRow(row);
        std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
        // A row needs both a catalogue page and a chain operator. An effect unknown to the
        // catalogue leaves the stack's current page unchanged and the radius button disabled.
        if (p >= 0 && row < int(ops.size())) {
            // The builder adds one page per catalogue operator in catalogue order, so the
            // catalogue index is also the page index.
            m_pStackedWidget->setCurrentIndex(p);
            if (m_pExpertModeButton->isChecked())
                m_pStackedWidget->show();
            {
                // Setting the current row emits no list signals.
                const QSignalBlocker blocker(m_pChoosenFilterListWidget);
                m_pChoosenFilterListWidget->setCurrentRow(row);
            }
            radius = FillPage(p, ops[size_t(row)], false);
        }
    }
    RecordCheckStates();
    Resize();
    m_pRadiusDisplayButton->setEnabled(radius);
    // Without a radius slider, the shown radius size is set to zero.
    if (!radius)
        MP_UI_SetActualRadiusSize(0.0f);
    if (HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get()) {
        host->ProcessEvents();
        host->RepaintPreview();
    }
}

// ---------------------------------------------------------------------------
// Icons, tool tips, headers

void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem* item, int index)
{
    if (!item)
        return;
    QString layerText;
    if (index >= 0) {
        // Indices above 4 all show the last row of the table.
        const SLayerState& state = kLayerStates[std::min(index, 4)];
        item->setIcon(QIcon::fromTheme(QLatin1String(state.icon)));
        layerText = QString::fromUtf8(state.text);
    }
    // An effect unknown to the catalogue gets layer text only, with no effect tip.
    const int c = CatalogueIndexOfId(item->data(Qt::UserRole).toUInt());
    const QString effectTip = c >= 0 ? EffectToolTipText(m_vecOperators[c].kernel) : QString();
    item->setToolTip("<H3><p>" + tr("Layer Effekt: ") + layerText + "<br/><br/>" + effectTip + "</p></H3><p></p>");
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pCurrentPostProcessing)
        return;
    // The icon and tool tip changes emit no list signals.
    const QSignalBlocker blocker(m_pChoosenFilterListWidget);
    for (int r = 0; r < m_pChoosenFilterListWidget->count(); ++r)
        setOperatorLayerIcon(m_pChoosenFilterListWidget->item(r), m_pCurrentPostProcessing->GetLayerIconIndex(r));
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    // Without a list as sender, as in a direct call, nothing is shown.
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list || !item)
        return;
    const int c = CatalogueIndexOfId(item->data(Qt::UserRole).toUInt());
    const QString kernel = c >= 0 ? m_vecOperators[c].kernel : QString();
    // The tip is set on the whole list, so it follows the last item entered.
    list->setToolTip("<H3><p>" + EffectToolTipText(kernel) + "</p></H3><p></p>");
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    m_pTonemappingCollapsible->SetHeader(tr("Tonemapping") +
                                         QString(" (%1)").arg(m_pTonemappingListWidget->count()));
    int visible = 0;
    for (int r = 0; r < m_pPostProcessListWidget->count(); ++r)
        visible += m_pPostProcessListWidget->item(r)->isHidden() ? 0 : 1;
    m_pPostProcessCollapsible->SetHeader(tr("Post-Processing Filter") +
                                         QString(" (%1/%2)").arg(visible).arg(m_pPostProcessListWidget->count()));
    const int rows = m_pChoosenFilterListWidget->count();
    int checked = 0;
    for (int r = 0; r < rows; ++r)
        checked += m_pChoosenFilterListWidget->item(r)->checkState() == Qt::Checked ? 1 : 0;
    m_pChoosenFilterGroupBox->setTitle(tr("gewählte Filter") + QString(" (%1/%2)").arg(checked).arg(rows));
    // The height fits one more line than there are rows, clamped between 1 and
    // m_iMaxVisibleChoosenRows. For example, 3 rows with a maximum of 8 give int(4 × 20.9) + 2 =
    // 85 px. An empty list gives 22 px.
    const float shown = float(std::max(1, std::min(rows + 1, m_iMaxVisibleChoosenRows)));
    m_pChoosenFilterListWidget->setFixedHeight(int(shown * 20.9f) + 2);
}

void HDRPostProcessingDockWidget::Resize()
{
    // The areas shown or hidden since the last call leave the inner layout's
    // measure stale: it is renewed before the content takes its size.
    m_pMainLayout->invalidate();
    // adjustSize reads the size hint of the freshly activated layout.
    m_pContentLayout->activate();
    m_pContent->adjustSize();
}
