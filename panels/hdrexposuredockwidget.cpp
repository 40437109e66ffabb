/*
 * Builds the exposure panel: the weight preset combo box on top, then one box per slot of
 * m_pGroupBoxes, then a spacer. Each box's signals are forwarded through the panel's signals of
 * the same names. UpdateDisplay maps the series' exposures onto the boxes in order, makes the box
 * after the last exposure the add box, and empties and hides the rest. The panel hands out weight
 * colours, either all at once around the master (AutoSelectWeightColors) or one click at a time
 * (selectWeightColor). The preset index is saved with the project and is passed to
 * CalcGlobalHDRWeights on g_pExposureSeries.
 */
#include "panels/hdrexposuredockwidget.h"

#include "core/MP_calc_tables.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{

// Null until SetHost is called. While it is null, callers reaching it through Host() skip their
// call.
HDRExposurePanelHost* s_pExposurePanelHost = nullptr;

// The weight presets in the order of their index (what CalcGlobalHDRWeights takes).
const char* const kExposureWeightPresets[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Master dominant"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Hell dominant"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Dunkel dominant"),
};

// Prints MP_UI_CalcTimeDifference(since), cut to an int and labelled as milliseconds, together
// with the step name, to standard output. The constructor times its three building steps with it.
void ExposurePanelTiming(double since, const char* step)
{
    std::cout << " " << int(MP_UI_CalcTimeDifference(since)) << " ms - " << step << std::endl;
}

// A null series counts as empty, so callers can compare the result with MaxBoxes without a null
// check.
int SeriesCount(const CExposureSeries* series) { return series ? int(series->m_vecExposures.size()) : 0; }

} // namespace

// The host is static, so one installed host serves every panel and every group box, which fetch it
// through Host().
void HDRExposureDockWidget::SetHost(HDRExposurePanelHost* host) { s_pExposurePanelHost = host; }
HDRExposurePanelHost* HDRExposureDockWidget::Host() { return s_pExposurePanelHost; }

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    double time = MP_UI_GetActualTime();
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_pContentLayout->addSpacing(15);

    auto* presets = new QGroupBox(tr("HDR WeightPresets"), m_pContent);
    presets->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip HDRWeightPreset Groupbox") +
                        QStringLiteral("</p></H3><p></p>"));
    presets->setFixedHeight(60);
    // The width comes from the content widget's width at this moment, less 20 pixels; later
    // resizes of the content do not change it.
    presets->setFixedWidth(m_pContent->width() - 20);
    auto* presetLayout = new QVBoxLayout(presets);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(presets);
    m_pPresetComboBox->setMaximumWidth(270);
    presetLayout->addWidget(m_pPresetComboBox);
    m_pContentLayout->addWidget(presets);
    // Items are added in array order, so each combo index is the preset index that
    // CalcGlobalHDRWeights takes.
    for (const char* entry : kExposureWeightPresets)
        m_pPresetComboBox->addItem(QIcon(), tr(entry));
    m_pPresetComboBox->setMaxVisibleItems(10);
    // Selects the equal preset with signals blocked, and before the connection below, so building
    // the panel triggers no weighting.
    ResetPresetToIndex(1);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    ExposurePanelTiming(time, "HDRWeightPresets");

    time = MP_UI_GetActualTime();
    // Creates MaxBoxes (55) boxes. Each starts disabled and uncheckable until UpdateDisplay or
    // MakeSyntheticClickable sets it up.
    for (size_t i = 0; i < m_pGroupBoxes.size(); ++i) {
        auto* box = new HDRExposureGroupBox(m_pContent);
        m_pContentLayout->addWidget(box);
        box->setFixedWidth(m_pContent->width() - 20);
        // The window's slots come first (through the panel's signals of the same
        // names), then the panel's own highlight reset.
        connect(box, &HDRExposureGroupBox::activateExposure, this, &HDRExposureDockWidget::activateExposure);
        connect(box, &HDRExposureGroupBox::syntheticExposure, this, &HDRExposureDockWidget::syntheticExposure);
        connect(box, &HDRExposureGroupBox::deleteExposure, this, &HDRExposureDockWidget::deleteExposure);
        connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::displayExposureColour);
        connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::displayExposureWeightmap);
        connect(box, &HDRExposureGroupBox::globalWeightChanged, this, &HDRExposureDockWidget::globalWeightChanged);
        connect(box, &HDRExposureGroupBox::synExposureValueChanged, this,
                &HDRExposureDockWidget::synExposureValueChanged);
        connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
        connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        // This goes to the panel's own slot, which identifies the box through sender(). It must
        // therefore stay a direct connection from the box.
        connect(box, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
        m_pGroupBoxes[i] = box;
        box->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Belichtungsreihenbild an/aus") +
                        QStringLiteral("</p></H3><p></p>"));
    }
    ExposurePanelTiming(time, "HDRGroupBoxes");

    time = MP_UI_GetActualTime();
    // Room below the last boxes, so that they can be scrolled up.
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pContentLayout->addWidget(spacer);
    ExposurePanelTiming(time, "spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget() = default;

void HDRExposureDockWidget::GetInfoText(QString& text)
{
    text = QCoreApplication::translate("HDRExposureDockWidget", "HDRExposureDockWidget");
}

void HDRExposureDockWidget::SaveProject(QSettings& settings, const QString&) const
{
    // Stores only the combo index; LoadProject reads it back under the same key.
    settings.setValue(QStringLiteral("ExposureDock/Preset"), m_pPresetComboBox->currentIndex());
}

// A project without the key gets index 0, the custom preset. Because the index is set with signals
// blocked, loading restores the selection without recomputing any weights.
void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString&)
{
    // Outside data: an index the combo box does not have leaves no entry selected.
    ResetPresetToIndex(settings.value(QStringLiteral("ExposureDock/Preset"), 0).toInt());
}

int HDRExposureDockWidget::PresetIndex() const { return m_pPresetComboBox->currentIndex(); }

void HDRExposureDockWidget::ResetPresetToIndex(int idx)
{
    // Blocking keeps comboBoxIndexChanged from running. The earlier blocked state is restored
    // rather than simply unblocked, so a caller that had already blocked signals stays blocked.
    const bool blocked = m_pPresetComboBox->blockSignals(true);
    m_pPresetComboBox->setCurrentIndex(idx);
    m_pPresetComboBox->blockSignals(blocked);
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool thumbnailsOnly)
{
    const int n = SeriesCount(series);
    // A thumbnail refresh only redraws the pixmaps of boxes holding exposures. Visibility, the
    // title, m_iVisibleBoxes and the content height stay as they were.
    if (thumbnailsOnly) {
        for (int i = 0; i < n && i < MaxBoxes; ++i)
            m_pGroupBoxes[size_t(i)]->SetExposure(series->m_vecExposures[i], true);
        return;
    }
    // With no series or an empty one, every box is emptied and hidden and the title falls back to
    // the plain one.
    if (n <= 0) {
        for (HDRExposureGroupBox* box : m_pGroupBoxes)
            box->SetExposure(nullptr, false);
        m_sTitle = tr("Belichtungsreihe");
        return;
    }
    // Read from the first box before the loop changes anything; the height set below counts every
    // visible box as this tall.
    const int h = m_pGroupBoxes[0]->height();
    m_iVisibleBoxes = 0;
    // For a series of 3: boxes 0 to 2 show the exposures, box 3 becomes the add box, boxes 4 to 54
    // are emptied, and m_iVisibleBoxes ends at 4. For 55 exposures no index inside the loop equals
    // n, so no add box appears.
    for (int i = 0; i < MaxBoxes; ++i) {
        HDRExposureGroupBox* box = m_pGroupBoxes[size_t(i)];
        if (i < n) {
            box->SetExposure(series->m_vecExposures[i], false);
            ++m_iVisibleBoxes;
        } else if (i == n && i != MaxBoxes - 1) {
            // The 55th box is never the add box: a series of 54 offers none.
            box->MakeSyntheticClickable();
            ++m_iVisibleBoxes;
        } else {
            box->SetExposure(nullptr, false);
        }
    }
    // %n picks the plural form from n.
    m_sTitle = tr("Belichtungsreihe mit %n Bild(ern)", "", n);
    // Each visible box counts as h plus 20 pixels; for example h = 200 with 4 visible boxes gives
    // a content height of 880.
    m_pContent->setFixedHeight((h + 20) * m_iVisibleBoxes);
}

// Boxes are searched in order, hidden ones included. A box that holds the colour but no exposure
// yields null.
CExposure* HDRExposureDockWidget::GetExposureByWeightColor(EWeightColor::EWeightColor color) const
{
    for (const HDRExposureGroupBox* box : m_pGroupBoxes)
        if (box->GetWeightColor() == color)
            return box->m_pExposure;
    return nullptr;
}

// Covers all 55 boxes, hidden ones included.
void HDRExposureDockWidget::ClearAllWeightColors()
{
    for (HDRExposureGroupBox* box : m_pGroupBoxes)
        box->SetWeightColor(EWeightColor::eNONE);
}

// Reads the global series rather than a passed one, and only its first 55 exposures. Clearing
// first means that if no colour can be given, no stale marker remains.
void HDRExposureDockWidget::AutoSelectWeightColors()
{
    ClearAllWeightColors();
    const CExposureSeries* series = g_pExposureSeries;
    const int n = std::min(SeriesCount(series), int(MaxBoxes));
    if (n == 0)
        return;
    const auto active = [&](int i) { return series->m_vecExposures[i]->m_bActive; };
    int master = -1;
    for (int i = 0; i < n; ++i)
        if (series->m_vecExposures[i] == series->m_pMaster)
            master = i;
    // With no master among the boxes, only red is given, to the last active exposure.
    if (master < 0) {
        for (int i = n - 1; i >= 0; --i)
            if (active(i)) {
                m_pGroupBoxes[size_t(i)]->SetWeightColor(EWeightColor::eRED);
                break;
            }
        return;
    }
    // Walks forward from the master to the first active exposure. If none is active from there on,
    // the function ends with all colours cleared.
    int green = master;
    while (green < n && !active(green))
        ++green;
    if (green >= n)
        return;
    m_pGroupBoxes[size_t(green)]->SetWeightColor(EWeightColor::eGREEN);
    // Worked example: active flags [yes, no, no, yes, yes] with the master at 2. Green goes to 3,
    // the backward search gives red to 0, and the forward search gives blue to 4.
    for (int i = green - 1; i >= 0; --i)
        if (active(i)) {
            m_pGroupBoxes[size_t(i)]->SetWeightColor(EWeightColor::eRED);
            break;
        }
    for (int i = green + 1; i < n; ++i)
        if (active(i)) {
            m_pGroupBoxes[size_t(i)]->SetWeightColor(EWeightColor::eBLUE);
            break;
        }
}

// Reached from a box's selectWeightColor signal, with sender() giving the box. Any other caller
// returns without emitting.
void HDRExposureDockWidget::selectWeightColor()
{
    auto* box = qobject_cast<HDRExposureGroupBox*>(sender());
    if (!box)
        return;
    // Clicking a box that already has a colour takes the colour away.
    if (box->GetWeightColor() != EWeightColor::eNONE) {
        box->SetWeightColor(EWeightColor::eNONE);
    } else {
        bool given = false;
        // An uncoloured box gets the first of red, green and blue that no box holds. For example,
        // with red and blue held elsewhere, it gets green.
        for (EWeightColor::EWeightColor color : {EWeightColor::eRED, EWeightColor::eGREEN, EWeightColor::eBLUE}) {
            const bool held = std::any_of(m_pGroupBoxes.begin(), m_pGroupBoxes.end(),
                                          [&](const HDRExposureGroupBox* b) { return b->GetWeightColor() == color; });
            if (!held) {
                box->SetWeightColor(color);
                given = true;
                break;
            }
        }
        // When all three are held, the first box holding blue loses it and this box takes blue.
        if (!given) {
            for (HDRExposureGroupBox* b : m_pGroupBoxes)
                if (b->GetWeightColor() == EWeightColor::eBLUE) {
                    b->SetWeightColor(EWeightColor::eNONE);
                    break;
                }
            box->SetWeightColor(EWeightColor::eBLUE);
        }
    }
    // Emitted after every change, including the removal of a colour.
    emit weightColorSelected();
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    // The exposure boxes and the one after them, but never past the last box: a
    // series of 55 has no box after its exposures.
    const int count = g_pExposureSeries ? std::min(SeriesCount(g_pExposureSeries) + 1, int(MaxBoxes)) : MaxBoxes;
    // For a series of 3 the count is 4, covering boxes 0 to 3; without a series all 55 boxes are
    // reset.
    for (int i = 0; i < count; ++i)
        m_pGroupBoxes[size_t(i)]->SetLabelHighlights(false, false);
}

// The passed series gives only the count. Only the first min(n, 55) boxes lose their selection
// flag; boxes beyond keep theirs.
void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries* series)
{
    const int n = std::min(SeriesCount(series), int(MaxBoxes));
    for (int i = 0; i < n; ++i)
        m_pGroupBoxes[size_t(i)]->m_bSelected = false;
}

// Sets the vertical scroll bar to 0, its top position.
void HDRExposureDockWidget::ScrollToCenter() { m_pScrollArea->verticalScrollBar()->setValue(0); }

// Runs only when the user changes the preset; changes made through ResetPresetToIndex never reach
// it.
void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pExposureSeries;
    // A preset needs exposures to weigh.
    if (!series || series->m_vecExposures.isEmpty())
        return;
    // Hands the index to the series to recompute the global weights.
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->m_vecExposures[0];
    HDRExposureGroupBox* box = m_pGroupBoxes[0];
    // Only box 0's slider is set here, so that its handler reports the change through
    // globalWeightChanged. The other boxes get their new weights from UpdateDisplay below.
    box->m_pWeightSlider->SetValueF(first->m_fGlobalWeight);
    // The marker -1 tells the window's weight handler that the preset, not the user,
    // changed the weight, so that it keeps the preset selected.
    first->m_fGlobalWeight = -1.0f;
    // Emits globalWeightChanged with the slider's value, and the window receives it while the
    // exposure still holds the marker.
    box->sliderWeightValueChanged();
    // Without a handler the marker would stay as the exposure's weight.
    if (first->m_fGlobalWeight == -1.0f)
        first->m_fGlobalWeight = box->m_pWeightSlider->GetValueF();
    // Refreshes every box, and so every slider, from the recomputed weights.
    UpdateDisplay(series, false);
}
