// The parameter controls of the effect panel's pages: a changed slider, picker,
// blend mode or opacity reaches the bound chain and, when it matters, the
// picture; the texture and playback buttons beside the sliders; the five buttons
// of the selective mask; the two panel modes and the panel's switches.

#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "engine/foundation_log.h"
#include "gui/GUI_ComboBox.h"
#include "gui/GUI_LineEdit.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "panels/hdreffectlistwidgets.h"
#include "panels/hdrpositionpicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>

// ---------------------------------------------------------------------------
// The host

namespace
{
// The one host shared by every panel: Install sets it, Get returns it, and the destructor clears
// it. While it is null, the handlers below that need a host return early and change nothing.
HDRPostProcessingPanelHost* g_pPanelHost = nullptr;
} // namespace

// Clears the shared pointer only when this host is still the installed one, so destroying a host
// that has already been replaced leaves its successor in place.
HDRPostProcessingPanelHost::~HDRPostProcessingPanelHost()
{
    if (g_pPanelHost == this)
        g_pPanelHost = nullptr;
}

// Builds a question box whose two buttons carry "Ja" and "Nein", translated in the dock widget's
// context. It runs the box through RunMessageBox and answers with what YesClicked reports once the
// box has closed.
bool HDRPostProcessingPanelHost::Ask(const QString& title, const QString& text)
{
    HDRMessageBox box(nullptr, QMessageBox::Question, title, text,
                      QCoreApplication::translate("HDRPostProcessingDockWidget", "Ja"),
                      QCoreApplication::translate("HDRPostProcessingDockWidget", "Nein"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    // The result of exec is not used; the answer is read from the box itself.
    RunMessageBox(box);
    return box.YesClicked();
}

int HDRPostProcessingPanelHost::RunMessageBox(QMessageBox& box) { return box.exec(); }

// Preview mode is read from the options singleton, so every panel sees the same state.
bool HDRPostProcessingPanelHost::IsPreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }

// The time source that sliderButtonPressed uses to measure each recalculation in milliseconds.
double HDRPostProcessingPanelHost::NowMilliseconds() { return MP_UI_GetActualTime(); }

void HDRPostProcessingPanelHost::ProcessEvents() { QCoreApplication::processEvents(); }

HDRPostProcessingPanelHost* HDRPostProcessingPanelHost::Get() { return g_pPanelHost; }

// Swaps in a new shared host and hands back the previous one, so a caller can restore it later.
// Passing nullptr turns off every host-dependent action.
HDRPostProcessingPanelHost* HDRPostProcessingPanelHost::Install(HDRPostProcessingPanelHost* host)
{
    HDRPostProcessingPanelHost* previous = g_pPanelHost;
    g_pPanelHost = host;
    return previous;
}

// Shape 0 of each gradient preset, in the order kind, half width, half height,
// edge hardness, shape, opacity, centre x, centre y (kind 1 adds, 2 subtracts):
// 0..15 centred on an image edge, 16..31 on a corner, 32..55 in the middle.
const float HDRPostProcessingDockWidget::s_GradientPresets[GradientPresetCount][8] = {
    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0},          {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0},
    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 0},       {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0},
    {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1},      {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 1},
    {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 1},      {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1},
    {1, 1, 1, 0.1f, 0.9f, 1, 0, 0.5f},          {1, 0.75f, 1, 0.1f, 0.8f, 1, 0, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.7f, 1, 0, 0.5f},       {1, 0.25f, 1, 0.1f, 0.6f, 1, 0, 0.5f},
    {1, 0.25f, 1, 0.1f, 0.6f, 1, 1, 0.5f},      {1, 0.5f, 1, 0.1f, 0.7f, 1, 1, 0.5f},
    {1, 0.75f, 1, 0.1f, 0.8f, 1, 1, 0.5f},      {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 0},             {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 0},       {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 0},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 0},       {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 0},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 0},     {1, 1, 1, 0.3f, 0.5f, 1, 1, 0},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 1},             {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 1},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1},       {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 1},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 1},       {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 1},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 1},     {1, 1, 1, 0.3f, 0.5f, 1, 1, 1},
    {1, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}};

// ---------------------------------------------------------------------------
// Wiring the controls of one page

void HDRPostProcessingDockWidget::ConnectPageControls(const SParameterSet& set)
{
    // Every control of the page leads to parameterValueChanged, which uses sender() to tell the
    // controls apart. Opacity boxes first pass through the calculating-mode guard.
    for (GUI::CComboBox* box : set.layerModes)
        connect(box, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    for (QDoubleSpinBox* box : set.layerOpacities)
        connect(box, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
    // All five mask button lists share one slot; geometryButtonPressed finds out which list and
    // index the pressed button belongs to.
    for (const auto* list : {&set.geometryEdit, &set.geometryCopy, &set.geometryPaste, &set.geometryClear,
                             &set.geometryPreset})
        for (QPushButton* button : *list)
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
    for (HDRSlider* slider : set.sliders)
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    // The four picker kinds and the geometry pickers all report through the same valueUpdated
    // signal.
    for (const auto* list : {&set.positions, &set.lines, &set.colors, &set.splines, &set.geometries})
        for (HDRPositionPicker* picker : *list)
            connect(picker, &HDRPositionPicker::valueUpdated, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
}

// ---------------------------------------------------------------------------
// A changed control

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    // Nothing is stored without a bound chain or while no effect is applied.
    if (!m_pCurrentPostProcessing || m_pChoosenFilterListWidget->count() == 0)
        return;
    const int row = m_pChoosenFilterListWidget->currentRow();
    // The applied row is mapped to its catalogue page. A row with no page (-1) or one past the
    // chain's operators stops here.
    const int c = CatalogueIndexOfRow(row);
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    if (c < 0 || row >= int(ops.size()))
        return;
    const SParameterSet& set = m_ParameterSets[size_t(c)];
    SOperator& op = ops[size_t(row)];
    // opactiySpinBoxValueChanged calls this method directly, so sender() is still the spin box
    // that emitted.
    const QObject* control = sender();

    // Groups stand in the order sliders, positions, lines, splines, colours,
    // layer rows, geometry pickers.
    const int s = int(set.sliders.size()), p = int(set.positions.size()), l = int(set.lines.size());
    const int n = int(set.splines.size()), k = int(set.colors.size()), m = int(set.layerModes.size());
    int group = -1;
    const HDRSlider* slider = nullptr;
    const HDRPositionPicker* picker = nullptr;
    int compared = 0;
    int layer = -1;
    for (int i = 0; i < s && group < 0; ++i)
        if (set.sliders[i] == control) {
            group = i;
            slider = set.sliders[i];
        }
    // One picker list, the group index of its first picker, and how many leading values decide
    // whether the stored group changed.
    struct SPickerKind
    {
        const QVarLengthArray<HDRPositionPicker*, 256>* list;
        int first;
        int values;
    };
    const SPickerKind kinds[] = {{&set.positions, s, 2},
                                 {&set.lines, s + p, 4},
                                 {&set.splines, s + p + l, 12},
                                 {&set.colors, s + p + l + n, 5}};
    for (const SPickerKind& kind : kinds)
        for (int i = 0; i < kind.list->size() && group < 0; ++i)
            if ((*kind.list)[i] == control) {
                group = kind.first + i;
                picker = (*kind.list)[i];
                compared = kind.values;
            }
    // The mode combo and the opacity box of one layer row map to the same group, which holds the
    // mode in value 0 and the opacity in value 1.
    for (int i = 0; i < m && group < 0; ++i)
        if (set.layerModes[i] == control || set.layerOpacities[i] == control) {
            group = s + p + l + n + k + i;
            layer = i;
        }
    // Geometry pickers follow the layer rows and compare every value.
    for (int i = 0; i < set.geometries.size() && group < 0; ++i)
        if (set.geometries[i] == control) {
            group = s + p + l + n + k + m + i;
            picker = set.geometries[i];
            compared = HDRPositionPicker::ValueCount;
        }
    // A sender that was not found, or a group the operator does not have, leaves the operator
    // untouched.
    if (group < 0 || group >= int(op.groups.size()))
        return;

    // Writing through this pointer changes the operator in the chain itself. The value is stored
    // even when the change below counts as too small.
    float* stored = op.groups[size_t(group)].values;
    bool changed = false;
    if (slider) {
        const float value = slider->GetValueF();
        // Differences under 0.0002 do not count. Example: stored 0.5 and new 0.50015 are stored
        // but do not mark the chain changed.
        changed = std::fabs(stored[0] - value) >= 0.0002f;
        stored[0] = value;
    } else if (picker) {
        float values[HDRPositionPicker::ValueCount];
        picker->GetValues(values);
        // Exact comparison, limited to the kind's leading values, stopping at the first
        // difference.
        for (int i = 0; i < compared && !changed; ++i)
            changed = !(values[i] == stored[i]);
        std::copy(values, values + HDRPositionPicker::ValueCount, stored);
    } else {
        // The mode is the combo entry's item data, not its index, stored as a float.
        const float mode = float(set.layerModes[layer]->currentData().toInt());
        const float opacity = float(set.layerOpacities[layer]->value());
        changed = std::fabs(stored[0] - mode) >= 0.002f || std::fabs(stored[1] - opacity) >= 0.001f;
        stored[0] = mode;
        stored[1] = opacity;
    }
    // The effect is active when its applied row is checked.
    const bool active = m_pChoosenFilterListWidget->item(row)->checkState() == Qt::Checked;
    // The chain is marked changed only for a real change on an active effect.
    if (changed && active)
        m_pCurrentPostProcessing->m_bChanged = true;
    // Layer icons are redrawn for any layer-row edit, even on an unchecked effect.
    if (layer >= 0)
        updateAllLayerIcons();
    // An active effect is recalculated on every update, including ones below the tolerance.
    if (active)
        UpdatePostProcessing(false, false);
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // While the core reports calculating mode 1, an opacity change is dropped: it is neither
    // stored nor redrawn.
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    parameterValueChanged();
}

// ---------------------------------------------------------------------------
// The buttons beside the sliders

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const int c = CatalogueIndexOfRow(m_pChoosenFilterListWidget->currentRow());
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    if (c < 0 || !host)
        return;
    const SParameterSet& set = m_ParameterSets[size_t(c)];
    // Slider buttons pair with sliders by index; only the button that sent the signal is handled.
    for (int i = 0; i < set.sliderButtons.size() && i < set.sliders.size(); ++i) {
        if (set.sliderButtons[i] != sender())
            continue;
        // A negative result from the selector means nothing was chosen, and the slider keeps its
        // value.
        const int texture = host->ShowTextureSelector(set.sliders[i]);
        if (texture >= 0) {
            set.sliders[i]->SetValueInt(texture);
            // Emitting valueUpdated sends the new index through parameterValueChanged, exactly as
            // if the slider had been moved.
            set.sliders[i]->EmitValueUpdated();
        }
        return;
    }
}

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    if (!host || !m_pCurrentPostProcessing)
        return;
    // Playback needs preview mode. If the user declines the switch, nothing changes; otherwise the
    // host toggles it on.
    if (!host->IsPreviewMode()) {
        if (!host->Ask(tr("Titel Echtzeit-Wiedergabe"), tr("Message Echtzeit-Wiedergabe nur im Preview Mode")))
            return;
        host->TogglePreviewMode();
    }
    host->CountAnimModeUsed();
    // The current sample rate and exponent are saved here. Every later exit restores them after
    // playback has run at 0.45 and an exponent of at least 3.5.
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(0.45f);
    if (exponent < 3.5f)
        MP_UI_SetKernelExponent(3.5f);
    host->MarkProjectChanged();
    host->ProcessEvents();
    // The loop below runs while anim mode stays 1 and key-pressed mode stays 0. Either one
    // changing during ProcessEvents ends it.
    MP_UI_SetAnimMode(1);
    MP_UI_SetKeyPressedMode(0);

    const int row = m_pChoosenFilterListWidget->currentRow();
    const int c = CatalogueIndexOfRow(row);
    std::vector<SOperator>& ops = m_pCurrentPostProcessing->Operators();
    int g = -1;
    if (c >= 0 && row < int(ops.size())) {
        const SParameterSet& set = m_ParameterSets[size_t(c)];
        for (int i = 0; i < set.sliderButtons.size() && i < set.sliders.size(); ++i)
            if (set.sliderButtons[i] == sender())
                g = i;
    }
    // No matching play button on the current page: anim mode and kernel settings go back to what
    // they were.
    if (g < 0 || g >= int(ops[size_t(row)].groups.size())) {
        // Not a play button of the current page: the core's modes end as they were.
        MP_UI_SetAnimMode(0);
        MP_UI_SetKernelSampleRate(sampleRate);
        MP_UI_SetKernelExponent(exponent);
        return;
    }
    HDRSlider* slider = m_ParameterSets[size_t(c)].sliders[g];
    const bool active = m_pChoosenFilterListWidget->item(row)->checkState() == Qt::Checked;
    // Each of the 1500 steps advances v by 1/750, so v grows by 2.0 in total. Example: from a
    // start of 0.5, the slider rises to 1.0 by step 375, falls to 0 by step 1125, and climbs back
    // to 0.5 at step 1500.
    const float start = slider->GetValueF();
    float v = start;
    double debt = 0.0;
    constexpr int kSteps = 1500;
    for (int i = 0; i < kSteps; ++i) {
        host->ProcessEvents();
        // A stop request jumps to the last step, so this pass does the final restore.
        if (MP_UI_GetKeyPressedMode() != 0 || MP_UI_GetAnimMode() == 0)
            i = kSteps - 1;
        const bool last = i == kSteps - 1;
        v += 0.0013333333f;
        slider->SetValueF(v <= 1.0f ? v : (v <= 2.0f ? 2.0f - v : (v <= 3.0f ? v - 2.0f : v)));
        if (last) {
            MP_UI_SetKernelSampleRate(sampleRate);
            MP_UI_SetKernelExponent(exponent);
            MP_UI_SetAnimMode(0);
            // Unless a key ended playback, the slider returns to its starting value.
            if (MP_UI_GetKeyPressedMode() == 0)
                slider->SetValueF(start);
            host->ProcessEvents();
        }
        // The duration of the last recalculation is paid off at 3.5 ms per step, and the slider
        // keeps moving meanwhile. Example: a 10 ms update skips two steps (10 to 6.5 to 3.0), then
        // recalculates.
        if (debt >= 3.5 && !last) {
            debt -= 3.5;
            continue;
        }
        const double begin = host->NowMilliseconds();
        // The operator may have changed while events were processed.
        if (row < int(ops.size()) && g < int(ops[size_t(row)].groups.size()))
            ops[size_t(row)].groups[size_t(g)].values[0] = slider->GetValueF();
        if (active) {
            m_pCurrentPostProcessing->m_bChanged = true;
            m_pCurrentPostProcessing->m_bKeepTileButtons = true;
            host->UpdateCurrentPostProcessing();
        }
        // The debt is replaced, not added to, by the time of this update, and that time is also
        // reported to the core as the frame time.
        debt = host->NowMilliseconds() - begin;
        MP_UI_SetAnimModeFrameTime(float(debt));
        // Maps the 0..1 value into the slider's range. Example: min -100, max 100 and value 0.75
        // show 50.
        const int shown =
            int(float(slider->minimum()) + float(slider->maximum() - slider->minimum()) * slider->GetValueF());
        host->SetPreviewDisplayText(slider->GetName() + QString(" %1").arg(shown) + slider->GetUnit());
    }
    // Restores the kernel settings once more after the loop; the last step already did the same.
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
}

// ---------------------------------------------------------------------------
// The selective mask's buttons

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const int row = m_pChoosenFilterListWidget->currentRow();
    const int c = CatalogueIndexOfRow(row);
    if (c < 0)
        return;
    const SParameterSet& set = m_ParameterSets[size_t(c)];
    const QObject* button = sender();
    enum { eNone, eEdit, eCopy, ePaste, eClear, ePreset } kind = eNone;
    HDRPositionPicker* picker = nullptr;
    // Button lists are parallel to the geometry pickers. For each picker index, all five lists are
    // checked at that same index.
    for (int i = 0; i < set.geometries.size() && kind == eNone; ++i) {
        const std::pair<const QVarLengthArray<QPushButton*, 256>*, decltype(kind)> lists[] = {
            {&set.geometryEdit, eEdit},   {&set.geometryPreset, ePreset}, {&set.geometryCopy, eCopy},
            {&set.geometryPaste, ePaste}, {&set.geometryClear, eClear}};
        for (const auto& entry : lists)
            if (i < entry.first->size() && (*entry.first)[i] == button) {
                kind = entry.second;
                picker = set.geometries[i];
            }
    }
    if (!picker)
        return;
    Helper::LogLine("corresponding GeometryPicker found");
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    // Confirmations are asked only when a host exists and it requests them. This guarantees host
    // is non-null wherever Ask is called below.
    const bool ask = host && host->AskBeforeRemoving();

    // Enables the paste button on every page, then stores GeometryCount shapes of 8 floats each.
    // Shape n goes at offset 8n, so shape 2 fills values 16 to 23.
    auto copyToClipboard = [this, picker]() {
        for (const SParameterSet& page : m_ParameterSets)
            for (QPushButton* paste : page.geometryPaste)
                paste->setEnabled(true);
        for (unsigned n = 0; n < unsigned(HDRPositionPicker::GeometryCount); ++n) {
            float* v = m_fGeometryClipboard + 8 * n;
            picker->GetGeometry(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, n);
        }
    };
    switch (kind) {
    case eEdit: {
        if (!host)
            return;
        // The painter always opens in preview mode. The earlier mode is put back only when
        // ShowGeometryPainter returns true.
        const bool preview = host->IsPreviewMode();
        if (!preview)
            host->TogglePreviewMode();
        // The painter's title is the operator's name, or empty when the row is outside the chain.
        const QString title =
            m_pCurrentPostProcessing && row >= 0 && row < int(m_pCurrentPostProcessing->Operators().size())
                ? m_pCurrentPostProcessing->Operators()[size_t(row)].name
                : QString();
        if (host->ShowGeometryPainter(picker, title)) {
            if (host->IsPreviewMode() != preview)
                host->TogglePreviewMode();
            updateAllLayerIcons();
        }
        return;
    }
    case eCopy: copyToClipboard(); return;
    case ePaste:
        if (ask && !host->Ask(tr("Geometrien einfügen"), tr("Sollen alle Geometrien aus dem Zwischenspeicher "
                                                            "eingefügt werden?")))
            return;
        // Paste overwrites every shape of the picker from the clipboard, including shapes that
        // were never copied.
        for (unsigned n = 0; n < unsigned(HDRPositionPicker::GeometryCount); ++n) {
            const float* v = m_fGeometryClipboard + 8 * n;
            picker->SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], n);
        }
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        return;
    case eClear:
        if (ask && !host->Ask(tr("Alle Geometrien löschen"),
                              tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            // A declined clear still refreshes the layer icons.
            updateAllLayerIcons();
            return;
        }
        picker->ResetToDefaultValues(true);
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        return;
    case ePreset: {
        // A shape counts as present when its first value, the kind, is nonzero.
        bool holdsShapes = false;
        for (unsigned n = 0; n < unsigned(HDRPositionPicker::GeometryCount); ++n) {
            float v[8];
            picker->GetGeometry(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, n);
            holdsShapes = holdsShapes || v[0] != 0.0f;
        }
        // Existing shapes are copied to the clipboard before the preset replaces them, so a paste
        // can bring them back.
        if (holdsShapes)
            copyToClipboard();
        // Without a host, or when the window returns a value outside the table, no preset is
        // applied. ForceValueUpdate and the icon refresh still run.
        const int preset = host ? host->RunGradientWindow() : -1;
        if (preset >= 0 && preset < GradientPresetCount) {
            const float* v = s_GradientPresets[preset];
            // The reset clears all shapes, then shape 0 takes the preset row. Example: preset 33
            // adds a band of full width and half height 0.4, centred at (0.5, 0.5).
            picker->ResetToDefaultValues(true);
            picker->SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], 0);
        }
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        return;
    }
    case eNone: return;
    }
}

// ---------------------------------------------------------------------------
// Modes, style sheets, switches, events

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // The two mode buttons act as an exclusive pair, and any other sender is ignored.
    const bool expert = sender() == m_pExpertModeButton;
    if (sender() != m_pExpertModeButton && sender() != m_pFinalizeModeButton)
        return;
    m_pExpertModeButton->setChecked(expert);
    m_pFinalizeModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
}

// Always switches to finalize mode, whichever control sent the signal.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinalizeModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // The finishing areas join the table as they are built; until then only the
    // catalogue, the applied effects and the pages follow the mode.
    if (m_pExpertModeButton->isChecked()) {
        m_pTonemappingCollapsible->show();
        m_pPostProcessCollapsible->show();
        m_pChoosenFilterGroupBox->show();
        // The parameter pages are shown only while at least one effect is applied.
        m_pStackedWidget->setVisible(m_pChoosenFilterListWidget->count() > 0);
    }
    if (m_pFinalizeModeButton->isChecked()) {
        m_pTonemappingCollapsible->hide();
        m_pPostProcessCollapsible->hide();
        m_pChoosenFilterGroupBox->hide();
        m_pStackedWidget->hide();
    }
    // The scrolled content takes the size of what is now shown.
    Resize();
}

QString HDRPostProcessingDockWidget::SearchFieldStyleSheet() const
{
    // The STYLE_ codes are filled in by HDRShellServices::ReplaceCodes. The hover rule differs
    // only in its border and background codes.
    return HDRShellServices::ReplaceCodes(
        "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
        "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
        "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; "
        "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
        "#STYLE_BACKGROUND+5); background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }");
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // The search field may not exist yet; in that case there is nothing to style.
    if (m_pSearchLineEdit)
        m_pSearchLineEdit->setStyleSheet(SearchFieldStyleSheet());
}

// Clicking the "all" filter button runs the same handlers as a user's click.
void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_pFilterButtons[eFilterAll]->click(); }

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // The checked state is passed to the core as 1 or 0, and the picture is then recalculated.
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // Panorama mode is passed to the core as 1 or 0, followed by a full recalculation.
    MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event) { HDRDockWidget::showEvent(event); }

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent* event) { QDockWidget::paintEvent(event); }
