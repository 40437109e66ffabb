// HDROperatorDockWidget: the de-ghosting controls (on or off, local mode with its
// scene method, intensity, sharpness, panorama, automatic optimisation) and the
// depth-map group. The de-ghosting reads its settings from the RAW development
// options: the panel gives them every change before it asks the main window to
// de-ghost or merge again, and takes them back from there.

#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"
#include "gui/stylesheets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

using O = HDRRAWDevelopmentOptions;

// Every tooltip of these groups goes through this wrapper, which sets the text as an H3 paragraph
// followed by an empty paragraph.
QString wrapTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// Prints one line of the optimisation's bisection trace, only while the core's kernel-output
// display is switched on; step 7 marks the state after the loop, whatever number of rounds ran.
void traceIteration(int step, float l0, float l1, float lm, float target)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf(" Iteration: %d | %f - %f -> %f/%f\n", step, double(l0), double(l1), double(lm), double(target));
}

} // namespace

// Builds the de-ghosting group and the depth-map group into m_pMainLayout and connects each
// control to its slot. The other methods of this file dereference these widgets without a null
// check, so this must run before any of them.
void HDROperatorDockWidget::BuildDeGhostGroups()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), m_pContent);
    // The group's check state is the de-ghosting on/off switch; a user click reaches
    // deGhostGroupBoxClicked through QGroupBox::clicked, which programmatic setChecked does not
    // emit.
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(true);
    m_pDeGhostGroupBox->setToolTip(wrapTip(tr("RAW DeGhost Groupbox")));
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pDeGhostOptimizeButton = new QPushButton(QIcon::fromTheme(QStringLiteral("DeGhostAutoPlay")),
                                               "  " + tr("Automatisch optimieren"), m_pDeGhostGroupBox);
    m_pDeGhostOptimizeButton->setFixedSize(256, 24);
    m_pDeGhostOptimizeButton->setToolTip(wrapTip(tr("Tooltip DeGhost Optmize Button")));
    // The green button sheet follows the window's interface style (none without a window).
    if (HDRShellServices::Get())
        m_pDeGhostOptimizeButton->setStyleSheet(HDRShellServices::ReplaceCodes(CStyleSheets::pcGREEN_BUTTON_SHEET));
    layout->addWidget(m_pDeGhostOptimizeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto* localRow = new QHBoxLayout;
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(wrapTip(tr("tooltip use local MTB")));
    // The four scene methods of the local mode; index 2 is the starting method, and the box stays
    // disabled until both the group and the local check box are on (see
    // SetDeGhostComboBoxTypeDisabledState).
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->addItem(tr("Landschaft/Himmel"));
    m_pDeGhostLocalComboBox->addItem(tr("Straßen/Gebäude"));
    m_pDeGhostLocalComboBox->addItem(tr("Menschen/Tiere"));
    m_pDeGhostLocalComboBox->addItem(tr("Sportwagen/Feuer"));
    m_pDeGhostLocalComboBox->setToolTip(wrapTip(tr("LocalMTB Method")));
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox);
    layout->addLayout(localRow);

    m_pDeGhostBlendSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0,
                                          200, 5, 1, false, "stop:0 #3f3f3f, stop:1 #bfbfbf", false);
    m_pDeGhostBlendSlider->setToolTip(wrapTip(tr("RAW DeGhost Slider Intensität")));
    // The intensity slider starts at its centre fraction 0.5; its changes only re-merge through
    // DeGhostHDROnly, unlike the other controls, which ask for a full de-ghost.
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostSlider = new HDRSlider(
        m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100, 5, 1, false,
        "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, stop:0.65 "
        "#ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
        false);
    m_pDeGhostSlider->setToolTip(wrapTip(tr("RAW DeGhost Slider Schärfe")));
    // Sharpness also starts at its centre fraction 0.5; a change leads to a full de-ghost.
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->SetToCenterValue();
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(wrapTip(tr("tooltip panorama checkbox")));
    layout->addWidget(m_pDeGhostBlendSlider);
    layout->addWidget(m_pDeGhostSlider);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    m_pMainLayout->addWidget(m_pDeGhostGroupBox);

    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeGhostOptimizeButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::deghostOptimizeButtonClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    // currentIndexChanged, unlike clicked, also fires on programmatic setCurrentIndex; the
    // optimisation relies on that to de-ghost each method, and SetDeGhostValuesFromRAWDevelopment
    // blocks it.
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);

    // --- "Tiefenkarte": built, never shown; its invert state reaches the merge.
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), m_pContent);
    auto* depthLayout = new QVBoxLayout(m_pDepthmapGroupBox);
    depthLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthmapInvertButton = new QPushButton(tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertButton->setCheckable(true);
    m_pDepthmapInvertButton->setToolTip(wrapTip(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthmapInvertButton->setFixedHeight(24);
    m_pDepthmapSmoothSlider = new HDRSlider(m_pDepthmapGroupBox, tr("Depthmap Glättung"), "-", "+", "%", 0, 100, 10,
                                            1, false, QString(), false);
    m_pDepthmapSmoothSlider->setToolTip(wrapTip(tr("Tooltip Depthmap Smooth Slider")));
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    m_pDepthmapSaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("TiefenkarteSpeichern")),
                                            tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setToolTip(wrapTip(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthmapSaveButton->setFixedHeight(30);
    depthLayout->addWidget(m_pDepthmapInvertButton);
    depthLayout->addWidget(m_pDepthmapSmoothSlider);
    depthLayout->addWidget(m_pDepthmapSaveButton);
    m_pMainLayout->addWidget(m_pDepthmapGroupBox);
    // SetDepthmapGroupboxVisible does nothing, so the group stays hidden for the panel's lifetime.
    m_pDepthmapGroupBox->hide();
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
}

// --- the settings in step with the RAW development options -----------------------------------------

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    // Without RAW development options the controls keep their current values.
    if (!g_pRAWDevelopment)
        return;
    const HDRRAWDevelopmentOptions& o = *g_pRAWDevelopment;
    // Blocked so that taking the values over neither writes them back nor starts a de-ghost; the
    // group box needs no blocker since setChecked does not emit clicked.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
        b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(o.isChecked(O::m_pDeGhostGroupBox));
    m_pDeGhostLocalCheckBox->setChecked(o.isChecked(O::m_pDeGhostLocalCheckBox));
    m_pDeGhostLocalComboBox->setCurrentIndex(o.currentIndex(O::m_pDeGhostLocalComboBox));
    // After both check states are set, so the method selector's enabled state matches them.
    SetDeGhostComboBoxTypeDisabledState();
    // Positions, not fractions: both sliders have the options' ranges, and a position
    // survives the way there and back unchanged.
    m_pDeGhostBlendSlider->SetValueInt(o.sliderPosition(O::m_pDeGhostBlendSlider));
    // Both sliders set as positions; see above.
    m_pDeGhostSlider->SetValueInt(o.sliderPosition(O::m_pDeGhostSlider));
    m_pDeGhostPanoramaCheckBox->setChecked(o.isChecked(O::m_pDeGhostPanoramaCheckBox));
}

void HDROperatorDockWidget::SetDeGhostValuesToRAWDevelopment() const
{
    // Without RAW development options nothing is stored, and the host's de-ghosting then works
    // with whatever those options hold.
    if (!g_pRAWDevelopment)
        return;
    HDRRAWDevelopmentOptions& o = *g_pRAWDevelopment;
    // All six settings are written on every call; each control slot calls this first so the
    // de-ghosting the host starts next reads the new state.
    o.setChecked(O::m_pDeGhostGroupBox, m_pDeGhostGroupBox->isChecked());
    o.setChecked(O::m_pDeGhostLocalCheckBox, m_pDeGhostLocalCheckBox->isChecked());
    o.setCurrentIndex(O::m_pDeGhostLocalComboBox, m_pDeGhostLocalComboBox->currentIndex());
    o.setSliderPosition(O::m_pDeGhostBlendSlider, m_pDeGhostBlendSlider->GetValueInt());
    o.setSliderPosition(O::m_pDeGhostSlider, m_pDeGhostSlider->GetValueInt());
    o.setChecked(O::m_pDeGhostPanoramaCheckBox, m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    // Example: group on and local off gives a disabled selector; only both on enables it.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDROperatorDockWidget::SetDeGhostPanoramaByState(bool state)
{
    // Blocked so that setting the panorama state from outside does not start a full de-ghost.
    const QSignalBlocker blocker(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostPanoramaCheckBox->setChecked(state);
}

void HDROperatorDockWidget::SetDepthmapGroupboxVisible(bool) {}

void HDROperatorDockWidget::ResetDepthmap()
{
    // Blocked so that the reset emits no forced merge.
    const QSignalBlocker b1(m_pDepthmapSmoothSlider), b2(m_pDepthmapInvertButton);
    m_pDepthmapSmoothSlider->SetToCenterValue();
    m_pDepthmapInvertButton->setChecked(false);
}

// The black-and-white point first, then the depth map, then the de-ghosting controls from the
// options; none of the three steps emits the panel's update signals.
void HDROperatorDockWidget::ResetForNewProject()
{
    ResetHDRWeighedBW();
    ResetDepthmap();
    SetDeGhostValuesFromRAWDevelopment();
}

// --- the controls ------------------------------------------------------------------------------------

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    // The options get the new state before the visibility check, so a change while the panel is
    // hidden still reaches them.
    SetDeGhostValuesToRAWDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    // A hidden panel asks nothing and starts no de-ghosting.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    // Without a host ask is false: no question is shown, and the host calls below are skipped as
    // well.
    const bool ask = Host() && Host()->AskSafetyQuestions();
    if (on) {
        // On "No" the box is switched back, and the reverted state is written to the options and
        // the selector again so all three agree before returning.
        if (ask && !AskYesNo(tr("automatische Geisterbildkorrektur aktivieren?"),
                             tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                "Geisterbildkorrektur aktiviert werden?"))) {
            m_pDeGhostGroupBox->setChecked(false);
            SetDeGhostValuesToRAWDevelopment();
            SetDeGhostComboBoxTypeDisabledState();
            return;
        }
        // Switching on recomputes the weights with a full de-ghost; switching off erases them
        // (below).
        if (Host())
            Host()->DeGhostFull(true);
    } else {
        if (ask && !AskYesNo(tr("automatische Geisterbildkorrektur deaktivieren?"),
                             tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                "deaktiviert werden?"))) {
            m_pDeGhostGroupBox->setChecked(true);
            SetDeGhostValuesToRAWDevelopment();
            SetDeGhostComboBoxTypeDisabledState();
            return;
        }
        if (Host())
            Host()->DeGhostErase(true);
    }
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    // Options first, then the selector's enabled state, then the full de-ghost that reads them.
    SetDeGhostValuesToRAWDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    if (Host())
        Host()->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    // A method change needs a full de-ghost, as the weights depend on the method.
    SetDeGhostValuesToRAWDevelopment();
    if (Host())
        Host()->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    SetDeGhostValuesToRAWDevelopment();
    if (Host())
        Host()->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    SetDeGhostValuesToRAWDevelopment();
    if (Host())
        Host()->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    // Only the HDR step is redone with the existing weights, which keeps intensity changes cheaper
    // than a full de-ghost.
    SetDeGhostValuesToRAWDevelopment();
    if (Host())
        Host()->DeGhostHDROnly();
}

// The depth-map controls leave the RAW development options alone and only ask for a forced merge.
void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

// --- automatic optimisation --------------------------------------------------------------------------

float HDROperatorDockWidget::MeasureDeGhostAt(float v)
{
    // The slot is called directly rather than waiting for a signal, so the options hold v and the
    // host's DeGhostHDROnly has finished its merge before the luminance is read.
    m_pDeGhostBlendSlider->SetValueF(v);
    deGhostBlendSliderValueChanged();
    // A merge may hand the picture over in a new buffer: fetch it after every merge.
    return MergedLuminance();
}

void HDROperatorDockWidget::deghostOptimizeButtonClicked()
{
    // True only when the user let the preview mode be switched on; it is switched back at the end.
    const bool switched = OfferPreviewMode(
        tr("Automatische Geisterbild-Optimierung"),
        tr("Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll "
           "dieser zwischenzeitlich aktiviert werden?"));
    {
        // The scope limits the blocked user input to the optimisation; the blocker's destructor
        // ends it at the closing brace, before the preview mode is switched back.
        const HDRBlockUserInput block;
        emit operatorUpdatedForced();
        // click() emits clicked, so deGhostLocalCheckBoxClicked stores the state and runs a full
        // de-ghost with local mode on.
        if (!m_pDeGhostLocalCheckBox->isChecked())
            m_pDeGhostLocalCheckBox->click();

        // The first method whose intensity changes the picture by a tenth of L0.
        float l0 = 0.0f, l1 = 0.0f;
        const int methods = m_pDeGhostLocalComboBox->count();
        for (int i = 0; i < methods; ++i) {
            // setCurrentIndex emits no change signal for the index already current, so the slot is
            // called directly to give every method its full de-ghost.
            if (m_pDeGhostLocalComboBox->currentIndex() != i)
                m_pDeGhostLocalComboBox->setCurrentIndex(i);
            else
                deGhostLocalComboBoxIndexChanged(i);
            // L1 is measured at full intensity, then L0 at zero.
            l1 = MeasureDeGhostAt(1.0f);
            l0 = MeasureDeGhostAt(0.0f);
            const float span = std::fabs(l0 - l1);
            if (MP_UI_GetShowExecuteKernelOutput())
                printf("Auto DeGhost: %f/%f -> span: %f\n", double(l0), double(l1), double(span));
            // Example: L0 0.40 and L1 0.35 give a span of 0.05, which reaches 0.1 x 0.40 = 0.04,
            // so this method is kept. When no method reaches it, the last method stays with its
            // measurements; with L0 at 0 (no picture) the first method is kept.
            if (span >= 0.1f * l0)
                break;
        }

        // Bisection of the intensity towards 80 % of the way from L0 to L1.
        float lm = MeasureDeGhostAt(0.5f);
        // Example: L0 0.40 and L1 0.30 give a target of 0.32 and a tolerance of 0.0025.
        const float target = 0.8f * l1 + 0.2f * l0;
        const float tolerance = 0.025f * std::fabs(l0 - l1);
        float a = 0.0f, b = 1.0f, x = 0.5f;
        // At most 7 rounds, each halving the intensity interval [a, b]; the loop stops early once
        // the measurement lies within the tolerance of the fixed target.
        for (int step = 0; step < 7 && std::fabs(lm - target) > tolerance; ++step) {
            traceIteration(step, l0, l1, lm, target);
            // L0 and L1 move with the interval ends and become the measurements at a and b.
            // Example with L1 below L0: target 0.32, L1 0.30, a measurement of 0.36 at x 0.5 is
            // still too bright, so a becomes 0.5, L0 0.36, and the next x is 0.75.
            if (l1 > l0) {
                if (target >= l0 && lm > target) {
                    b = x;
                    l1 = lm;
                } else {
                    a = x;
                    l0 = lm;
                }
            } else {
                if (target >= l1 && lm > target) {
                    a = x;
                    l0 = lm;
                } else {
                    b = x;
                    l1 = lm;
                }
            }
            x = 0.5f * (a + b);
            lm = MeasureDeGhostAt(x);
        }
        traceIteration(7, l0, l1, lm, target);
    }
    // Switches the preview mode back off when this command switched it on; otherwise only a forced
    // merge is requested.
    if (switched && Host())
        Host()->TogglePreviewMode();
    else
        emit operatorUpdatedForced();
}
