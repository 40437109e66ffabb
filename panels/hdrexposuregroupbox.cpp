/*
 * One exposure box of the exposure panel, put into one of three states from outside: holding an
 * exposure (SetExposure with one), the add box (MakeSyntheticClickable), or empty and hidden
 * (SetExposure with null). Clicks on the box, its labels, buttons and sliders become signals
 * carrying m_pExposure, which the panel forwards to the main window. Only setMasterClicked acts on
 * the series itself. Clearing of selection marks and the refresh after a master change go through
 * the static host from HDRExposureDockWidget. Style sheets are finished on the first show, and
 * m_eWeightColor keeps the colour marker so that the colour survives that styling.
 */
#include "panels/hdrexposuregroupbox.h"

#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrexposurelabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{

// Wraps a tooltip text in the same heading markup the panel uses for its own tooltips.
QString ExposureBoxTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// The box frame: the master's dotted 2-pixel square border, or none.
QString ExposureBoxFrame(bool master)
{
    // The master gets a 2-pixel border with square corners; other boxes get a 0-pixel border with
    // the rounded style code. The STYLE_ placeholders are handed to ReplaceCodes before use.
    const QString sheet =
        master ? QStringLiteral("QGroupBox { border-radius: 0px; border-style: dotted; border-width: %1px; "
                                "border-color: #STYLE_BACKGROUND+9; }")
                     .arg(2)
               : QStringLiteral("QGroupBox { border-radius: STYLE_BORDERRADIUS-2; border-style: dotted; "
                                "border-width: %1px; border-color: #STYLE_BACKGROUND+9; }")
                     .arg(0);
    return HDRShellServices::ReplaceCodes(sheet);
}

// With no host installed this does nothing, and the click handlers still emit their signals.
void ClearExposureSelections()
{
    if (HDRExposurePanelHost* host = HDRExposureDockWidget::Host())
        host->ClearAllSelectedExposureDockStates();
}

} // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    // QGroupBox emits clicked only while the box is checkable, that is, while it holds an
    // exposure. The add box and the empty box therefore never reach activateClicked.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* thumbnails = new QHBoxLayout;
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(ExposureBoxTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(ExposureBoxTip(tr("tooltip Gewichtungsbild")));
    m_pWeightColorLabel = new HDRExposureLabelWeightColor(this);
    m_pWeightColorLabel->setToolTip(ExposureBoxTip(tr("tooltip Gewichtungsfarbe")));
    // The cast gives the initializer list a single element type. All three labels share
    // labelClicked, which tells them apart by sender().
    for (HDRExposureLabel* label : {m_pColourLabel, m_pWeightmapLabel, static_cast<HDRExposureLabel*>(m_pWeightColorLabel)}) {
        thumbnails->addWidget(label);
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    }
    layout->addLayout(thumbnails);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pSetMasterButton = new QPushButton(this);
    m_pSetMasterButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureSetMaster")));
    m_pSetMasterButton->setMaximumSize(18, 18);
    m_pSetMasterButton->setToolTip(ExposureBoxTip(tr("Tooltip Als Master setzen")));
    connect(m_pSetMasterButton, &QPushButton::clicked, this, &HDRExposureGroupBox::setMasterClicked);
    buttons->addWidget(m_pSetMasterButton, 0, Qt::AlignLeft);
    buttons->addSpacing(4);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    buttons->addWidget(m_pMasterLabel);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(ExposureBoxTip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    buttons->addWidget(m_pSyntheticCheckBox);
    buttons->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete")));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(ExposureBoxTip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    buttons->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(buttons);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                    100, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    layout->addWidget(m_pWeightSlider);
    m_pWeightSlider->setToolTip(ExposureBoxTip(tr("tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    m_pWeightSlider->SetCenterValueInt(50);

    m_pExposureValueSlider =
        new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 10, 1,
                      false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    layout->addWidget(m_pExposureValueSlider);
    m_pExposureValueSlider->setToolTip(ExposureBoxTip(tr("tooltip EV slider")));
    m_pExposureValueSlider->SetCenterValueInt(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);

    // The placeholder is visible at construction and in the add-box state only.
    // MakeSyntheticClickable reads its visibility to tell whether the box is already the add box.
    m_pPlaceholder = new QWidget(this);
    m_pPlaceholder->setFixedHeight(80);
    layout->addWidget(m_pPlaceholder);

    // A new box stays uncheckable and disabled until SetExposure or MakeSyntheticClickable sets it
    // up.
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

HDRExposureGroupBox::~HDRExposureGroupBox() = default;

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // m_bStyled makes this block run on the first show of each box only.
    if (!m_bStyled) {
        m_pWeightColorLabel->setStyleSheet(HDRShellServices::ReplaceCodes(
            QStringLiteral("border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                           "border-color: black; background: #STYLE_BACKGROUND;")
                .arg(1)));
        m_pMasterLabel->setStyleSheet(
            HDRShellServices::ReplaceCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pPlaceholder->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        // A colour handed out before the first show keeps its marker.
        if (m_eWeightColor != EWeightColor::eNONE)
            SetWeightColor(m_eWeightColor);
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}

void HDRExposureGroupBox::SetPlainFrame() { setStyleSheet(ExposureBoxFrame(false)); }

void HDRExposureGroupBox::SetExposure(CExposure* exposure, bool thumbnailsOnly)
{
    // A thumbnail refresh redraws the two pixmaps at the labels' current sizes and changes nothing
    // else, m_pExposure included. A null exposure leaves the box untouched.
    if (thumbnailsOnly) {
        if (exposure) {
            m_pColourLabel->setPixmap(exposure->CreatePixmap(m_pColourLabel->width(), m_pColourLabel->height()));
            m_pWeightmapLabel->setPixmap(
                exposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
        }
        return;
    }
    // Every child is made visible again first, undoing the add-box state; the branches below then
    // hide what the new state does not show.
    m_pMasterLabel->setVisible(true);
    m_pSyntheticCheckBox->setVisible(true);
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeleteButton, m_pColourLabel, m_pWeightmapLabel,
                                                      m_pWeightColorLabel, m_pWeightSlider, m_pExposureValueSlider})
        w->setVisible(true);

    if (exposure) {
        const bool master = exposure->m_bMaster;
        const bool synthetic = exposure->m_bSynthetic;
        setVisible(true);
        // The box is made checkable before setChecked, since an uncheckable group box does not
        // keep a checked state. setChecked emits no clicked, so this refresh does not reach
        // activateClicked.
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        // The state is read back from the box, and the controls below are enabled only for an
        // active exposure.
        const bool checked = isChecked();
        setStyleSheet(ExposureBoxFrame(master));
        setTitle(exposure->m_strFileName);
        m_pMasterLabel->setVisible(master);
        m_pSyntheticCheckBox->setVisible(synthetic);
        m_pSyntheticCheckBox->setChecked(synthetic);
        // The master shows neither a delete nor a set-master button, and a synthetic exposure
        // cannot be made master.
        m_pDeleteButton->setVisible(!master);
        m_pDeleteButton->setEnabled(checked);
        // The box takes the focus when the set-master button appears or goes, so that
        // the focus never stays on a hidden button.
        if (m_pSetMasterButton->isVisibleTo(this) != !master)
            setFocus(Qt::OtherFocusReason);
        m_pSetMasterButton->setVisible(!master);
        m_pSetMasterButton->setEnabled(!master && !synthetic);
        m_pColourLabel->setEnabled(checked);
        m_pColourLabel->setPixmap(exposure->CreatePixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightmapLabel->setEnabled(checked);
        m_pWeightmapLabel->setPixmap(
            exposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
        m_pWeightColorLabel->setEnabled(checked);
        m_pWeightSlider->SetEnabled(checked);
        m_pWeightSlider->SetValueF(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->SetEnabled(checked);
        m_pExposureValueSlider->SetValueF(exposure->m_fExposureValue);
    } else {
        // An empty box is hidden, and its frame is reset to the plain one only if it was showing.
        if (isVisible())
            SetPlainFrame();
        setVisible(false);
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->setVisible(false);
        m_pSyntheticCheckBox->setVisible(true);
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->setVisible(true);
        m_pDeleteButton->setEnabled(true);
        m_pSetMasterButton->setVisible(false);
        m_pSetMasterButton->setEnabled(false);
        m_pColourLabel->clear();
        m_pWeightmapLabel->clear();
    }
    // The placeholder is hidden in both branches, which tells MakeSyntheticClickable that the box
    // is not the add box. m_pExposure is stored last, once the widgets match it.
    m_pPlaceholder->setVisible(false);
    m_pExposure = exposure;
}

void HDRExposureGroupBox::MakeSyntheticClickable()
{
    // Resets the box unless it is already the add box. After that reset m_pExposure is null and
    // the checkbox unchecked, so syntheticClicked emits with null.
    if (!m_pPlaceholder->isVisibleTo(this))
        SetExposure(nullptr, false);
    setVisible(true);
    setCheckable(false);
    setChecked(true);
    setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pColourLabel, m_pWeightmapLabel, m_pWeightColorLabel,
                                                      m_pSetMasterButton, m_pDeleteButton, m_pWeightSlider,
                                                      m_pExposureValueSlider})
        w->setEnabled(false);
    m_pMasterLabel->setVisible(false);
    m_pSyntheticCheckBox->setText(tr("synthetisches Bild hinzufügen"));
    m_pSyntheticCheckBox->setVisible(true);
    m_pSetMasterButton->setVisible(false);
    SetPlainFrame();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeleteButton, m_pColourLabel, m_pWeightmapLabel,
                                                      m_pWeightColorLabel, m_pWeightSlider, m_pExposureValueSlider})
        w->setVisible(false);
    m_pPlaceholder->setVisible(true);
}

// The background array is indexed by the colour value, so red, green and blue must stay 0, 1 and 2
// in EWeightColor. eNONE uses the style background instead.
void HDRExposureGroupBox::SetWeightColor(EWeightColor::EWeightColor color)
{
    static const char* const backgrounds[] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
    const QString background = color == EWeightColor::eNONE ? QStringLiteral("#STYLE_BACKGROUND")
                                                             : QLatin1String(backgrounds[color]);
    m_pWeightColorLabel->setStyleSheet(HDRShellServices::ReplaceCodes(
        QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                       "border-color: #STYLE_BORDERCOLOR; background: %2; }")
            .arg(1)
            .arg(background)));
    if (color == EWeightColor::eNONE)
        m_pWeightColorLabel->clear();
    // Stored so that showEvent can reapply the colour after its first styling, and so that the
    // panel can find boxes by colour.
    m_eWeightColor = color;
}

void HDRExposureGroupBox::SetLabelHighlights(bool colour, bool weightmap)
{
    m_pColourLabel->SetChecked(colour);
    m_pWeightmapLabel->SetChecked(weightmap);
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The last active exposure cannot be switched off: the click is undone silently.
    if (!checked && g_pExposureSeries && g_pExposureSeries->GetNumActive() == 1) {
        // With signals blocked, restoring the check emits nothing from the box.
        const bool blocked = blockSignals(true);
        setChecked(true);
        blockSignals(blocked);
        return;
    }
    // Only the delete button and the sliders follow the new state here; the labels keep theirs
    // until the next SetExposure.
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->SetEnabled(checked);
    m_pExposureValueSlider->SetEnabled(checked);
}

void HDRExposureGroupBox::labelClicked()
{
    // The add box and empty boxes hold no exposure, so clicks on their labels are ignored.
    if (!m_pExposure)
        return;
    QObject* from = sender();
    // Selections are cleared through the host before this box's flag is set, so the flag set below
    // survives. The flag is the label's highlight inverted: clicking an already highlighted label
    // leaves the box unselected.
    ClearExposureSelections();
    if (from == m_pColourLabel) {
        m_bSelected = !m_pColourLabel->m_bChecked;
        emit displayExposureColour(m_pExposure);
    } else if (from == m_pWeightmapLabel) {
        m_bSelected = !m_pWeightmapLabel->m_bChecked;
        emit displayExposureWeightmap(m_pExposure);
    } else if (from == m_pWeightColorLabel) {
        // Reaches the panel's selectWeightColor slot, which reads this box from sender().
        emit selectWeightColor();
    }
}

// Makes this exposure the series' master, recomputes the weights for the panel's current preset,
// then asks the host for a forced merge and refresh.
void HDRExposureGroupBox::setMasterClicked()
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series || !m_pExposure)
        return;
    series->SetMaster(m_pExposure);
    // The preset follows the new master (index 5, "master dominant", and the like).
    for (QObject* up = parent(); up; up = up->parent())
        if (auto* panel = qobject_cast<HDRExposureDockWidget*>(up)) {
            series->CalcGlobalHDRWeights(panel->PresetIndex());
            break;
        }
    // Without a host nothing is refreshed, and the boxes keep showing the old master.
    if (HDRExposurePanelHost* host = HDRExposureDockWidget::Host())
        host->UpdateHDRForced(true);
}

void HDRExposureGroupBox::syntheticClicked()
{
    // Only the add box, which holds no exposure, clears the selections; a box with an exposure
    // emits without clearing.
    if (!m_pExposure)
        ClearExposureSelections();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    ClearExposureSelections();
    emit deleteExposure(m_pExposure);
}

// The panel also calls this directly after a preset change. It emits only for a box holding an
// exposure.
void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // A direct call has no sender and emits nothing; only an update from the EV slider gets
    // through.
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}
