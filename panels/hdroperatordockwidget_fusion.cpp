// HDROperatorDockWidget: the fusion method with its scene metric, the weighted
// black-and-white point and the HDR dynamic (the sigmoid of the fusion) with its curve
// and the three automatic searches. Every change asks the main window to merge again.

#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc.h"
#include "engine/hdrmergesettings.h"
#include "engine/hdrprogresswindow.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrslider.h"
#include "gui/options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A file-scope pointer shared by every panel. SetHost replaces it and Host returns it. Each use in
// this file checks it for null first, except where an earlier check already proved it set.
HDROperatorPanelHost* s_pHost = nullptr;

// Milliseconds an automatic search runs before its progress window appears.
constexpr unsigned kSearchProgressDelay = 1000;

// Size of the curve image and of its label: 255 × 150 = 38250 pixels, each a 32-bit ARGB value, so
// one row is 1020 bytes.
constexpr int kCurveWidth = 255;
constexpr int kCurveHeight = 150;

// The order is the metric combo box's order, so a stored fusionMetric or IntegralMetricIndex is a
// position in this list. QT_TRANSLATE_NOOP only marks the texts; tr() translates them when they
// are added.
const char* const kMetricNames[7] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Tageslicht"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Landschaft"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: blaue Stunde"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Architektur"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Innenraum"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Nachtaufnahme"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Innen & Außen"),
};

// Wraps a tooltip as an H3 paragraph followed by an empty paragraph.
QString wrapToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// The box always gets a QVBoxLayout, which BuildFusionGroups relies on when it casts layout() back
// with static_cast.
QGroupBox* groupBox(QWidget* parent, const QString& title, Qt::Alignment alignment)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setAlignment(alignment);
    return box;
}

} // namespace

void HDROperatorDockWidget::SetHost(HDROperatorPanelHost* host) { s_pHost = host; }

HDROperatorPanelHost* HDROperatorDockWidget::Host() { return s_pHost; }

void HDROperatorDockWidget::BuildFusionGroups()
{
    // --- "HDR Methode"
    m_pHDRMethodGroupBox = groupBox(m_pContent, tr("HDR Methode"), Qt::AlignLeft | Qt::AlignVCenter);
    m_pHDRMethodGroupBox->setToolTip(wrapToolTip(tr("tooltip HDRFusion Groupbox")));
    auto* modeRow = new QHBoxLayout;
    auto modeButton = [this](const char* icon, const QString& tip) {
        auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), m_pHDRMethodGroupBox);
        b->setCheckable(true);
        b->setFixedSize(125, 32);
        b->setToolTip(wrapToolTip(tip));
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
        return b;
    };
    m_pHDRMode1Button = modeButton("HDRMode1", tr("tooltip 32-Bit HDR"));
    m_pHDRMode2Button = modeButton("HDRMode2", tr("tooltip 64-Bit ultra HDR"));
    modeRow->addWidget(m_pHDRMode1Button);
    modeRow->addWidget(m_pHDRMode2Button);
    auto* metricRow = new QHBoxLayout;
    m_pFusionMetricLabel = new QLabel(tr("Szenario"), m_pHDRMethodGroupBox);
    m_pFusionMetricLabel->setFixedWidth(80);
    m_pFusionMetricComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox);
    for (const char* name : kMetricNames)
        m_pFusionMetricComboBox->addItem(tr(name));
    m_pFusionMetricComboBox->setToolTip(wrapToolTip(tr("tooltip HDRFusion Metric Combobox")));
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    metricRow->addWidget(m_pFusionMetricLabel);
    metricRow->addWidget(m_pFusionMetricComboBox);
    // The method selector itself stays hidden: the two buttons show it.
    m_pFusionComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setToolTip(wrapToolTip(tr("tooltip HDRFusion Combobox")));
    m_pFusionComboBox->setFixedWidth(262);
    m_pFusionComboBox->setMaxVisibleItems(10);
    // Integral fusion is preselected before the signal is connected below, so building the panel
    // asks for no merge.
    m_pFusionComboBox->setCurrentIndex(1);
    m_pFusionComboBox->hide();
    auto* methodLayout = static_cast<QVBoxLayout*>(m_pHDRMethodGroupBox->layout());
    methodLayout->addLayout(modeRow);
    methodLayout->addLayout(metricRow);
    methodLayout->addWidget(m_pFusionComboBox);
    // Must follow the creation of both mode buttons and the metric row, which it checks and shows.
    // With index 1, the second button starts checked and the metric row visible.
    SetHdrFusionButtonState();
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    m_pMainLayout->addWidget(m_pHDRMethodGroupBox);

    // --- "Schwarz-Weißpunkt Methode"
    m_pBWGroupBox = groupBox(m_pContent, tr("Schwarz-Weißpunkt Methode"), Qt::AlignLeft | Qt::AlignVCenter);
    m_pBWGroupBox->setToolTip(wrapToolTip(tr("Tooltip HDR BW Groupbox")));
    m_pBWCheckBox = new QCheckBox(tr("gewogener Schwarz-Weißpunkt"), m_pBWGroupBox);
    m_pBWCheckBox->setToolTip(wrapToolTip(tr("Tooltip HDR BW Checkbox")));
    // On by default; ResetHDRWeighedBW returns it to this state.
    m_pBWCheckBox->setChecked(true);
    m_pBWGroupBox->layout()->addWidget(m_pBWCheckBox);
    // clicked fires only on user clicks, not on setChecked, so loading or resetting the box asks
    // for no merge.
    connect(m_pBWCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::bwCheckBoxChanged);
    m_pMainLayout->addWidget(m_pBWGroupBox);

    // --- "HDR-Dynamik"
    m_pSigmoidGroupBox = groupBox(m_pContent, tr("HDR-Dynamik"), Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider = new HDRSlider(m_pSigmoidGroupBox, tr("Kompression"), "-", "+", "%", -100, 100, 10, 1, false,
                                     QString(), false);
    m_pSigmoidSlider->setToolTip(wrapToolTip(tr("HDR Dynamik Slider Tooltip")));
    // The centre value is also the fallback ApplyPanelKeys uses when a file holds no Sigmoid key.
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignLeft);
    // The three search buttons share one row: widths 83, 75 and 83 at height 20, aligned left,
    // centre and right.
    auto searchButton = [this, buttonRow](const QString& text, int width, const QString& tip, Qt::Alignment a,
                                          void (HDROperatorDockWidget::*slot)()) {
        auto* b = new QPushButton(text, m_pSigmoidGroupBox);
        b->setFixedSize(width, 20);
        b->setToolTip(wrapToolTip(tip));
        buttonRow->addWidget(b, 0, a);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_pSigmoidDarkButton = searchButton(tr("Hochkontrast"), 83, tr("Tooltip Sigmoid Hochkontrast Button"),
                                        Qt::AlignLeft, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    m_pSigmoidOptimalButton = searchButton(tr("Optimal"), 75, tr("Tooltip Sigmoid Optimal Button"), Qt::AlignCenter,
                                           &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    m_pSigmoidBrightButton = searchButton(tr("Komprimiert"), 83, tr("Tooltip Sigmoid Komprimiert Button"),
                                          Qt::AlignRight, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    m_pSigmoidCurveLabel = new QLabel(m_pSigmoidGroupBox);
    m_pSigmoidCurveLabel->setFixedSize(kCurveWidth, kCurveHeight);
    m_pSigmoidCurveLabel->setToolTip(wrapToolTip(tr("tooltip HDR Dynamik Label Tooltip")));
    m_pHDRContrastLabel = new QLabel(m_pSigmoidGroupBox);
    m_pHDRContrastLabel->setFixedSize(255, 20);
    m_pHDRContrastLabel->setToolTip(wrapToolTip(tr("tooltip HDR Dynamik anzeige")));
    // Hidden from the start; UpdateHDRContrastLabel only sets its text.
    m_pHDRContrastLabel->hide();
    auto* sigmoidLayout = static_cast<QVBoxLayout*>(m_pSigmoidGroupBox->layout());
    sigmoidLayout->addWidget(m_pSigmoidSlider);
    sigmoidLayout->addLayout(buttonRow);
    sigmoidLayout->addWidget(m_pSigmoidCurveLabel);
    sigmoidLayout->addWidget(m_pHDRContrastLabel);
    // Draws the curve for the starting value 0.5 so the label is not empty before the first
    // change.
    UpdateHDRSigmoidLabel();
    m_pMainLayout->addWidget(m_pSigmoidGroupBox);
}

// Copies the panel's current choices into the settings a merge uses. fusionMethod is the hidden
// selector's index, 0 discrete and 1 integral. The metric index is stored even while discrete
// fusion hides it.
void HDROperatorDockWidget::FillMergeSettings(HDRMergeSettings& settings) const
{
    settings.kernelName = GetKernelName().toStdString();
    GetParameterValues(&settings.parameters[0][0]);
    settings.fusionMethod = m_pFusionComboBox->currentIndex();
    settings.fusionMetric = m_pFusionMetricComboBox->currentIndex();
    settings.dynamic = m_pSigmoidSlider->GetValueF();
    settings.weightedBlackWhitePoint = m_pBWCheckBox->isChecked();
    settings.depthMapInverted = m_pDepthmapInvertButton->isChecked();
}

// --- fusion method --------------------------------------------------------------------------------

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // A changed index runs fusionComboBoxIndexChanged; the same index emits nothing.
    m_pFusionComboBox->setCurrentIndex(sender() == m_pHDRMode1Button ? 0 : 1);
    // Runs even when the index stayed the same. A checkable button toggles on every click, so
    // without this, clicking the already checked one would leave it unchecked.
    SetHdrFusionButtonState();
}

void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    // Any index but 0 counts as integral, and the metric choice is shown only then.
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRMode1Button->setChecked(!integral);
    m_pHDRMode2Button->setChecked(integral);
    m_pFusionMetricLabel->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    // The index goes to standard output only when this debug flag is set.
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("fusionComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("fusionMetricComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }

// Sets the default back without a merge, since setChecked emits no clicked.
void HDROperatorDockWidget::ResetHDRWeighedBW() { m_pBWCheckBox->setChecked(true); }

// --- HDR dynamic ------------------------------------------------------------------------------------

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // The curve is redrawn before the merge is requested, so it shows the value the merge uses.
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    std::vector<uint32_t> argb(size_t(kCurveWidth) * kCurveHeight);
    // The painter gets the row stride in pixels, 255; the QImage below gets it in bytes, 255 × 4 =
    // 1020.
    MP_UI_argb_paintHDRsigmoidCurve(argb.data(), kCurveWidth, kCurveHeight, kCurveWidth,
                                    m_pSigmoidSlider->GetValueF());
    // This QImage constructor uses argb without copying it, so the pixmap is made here while the
    // vector is still alive.
    QImage image(reinterpret_cast<const uchar*>(argb.data()), kCurveWidth, kCurveHeight, kCurveWidth * 4,
                 QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    m_pSigmoidCurveLabel->setPixmap(creator.m_Pixmap);
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    float ratio = 0.0f;
    // With no host, or no range available, the previous text stays as it was.
    if (!s_pHost || !s_pHost->SeriesDynamicRange(&ratio))
        return;
    if (COptions::getInstance()->m_bPreviewMode && s_pHost->PreviewModeButtonVisible()) {
        m_pHDRContrastLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    // Shows the ratio and its exposure values: a ratio of 1023 reads "1023:1 (10.00 EV)", since
    // log2(1023 + 1) = 10.
    m_pHDRContrastLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", double(ratio)) + "(" +
                                 QString::asprintf("%5.2f", std::log2(double(ratio) + 1.0)) + " EV)");
}

bool HDROperatorDockWidget::AskYesNo(const QString& title, const QString& text)
{
    // Without a host no box is shown and the answer counts as yes.
    if (!s_pHost)
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    s_pHost->RunMessageBox(box);
    // The host runs the box; the answer is whether its yes button, "Ja", was clicked.
    return box.YesClicked();
}

bool HDROperatorDockWidget::OfferPreviewMode(const QString& title, const QString& text)
{
    // Returns true only when it switched preview mode on here. It returns false without a host,
    // when preview mode is already on, or when the user declines. The caller switches back only on
    // true.
    if (!s_pHost || COptions::getInstance()->m_bPreviewMode || !AskYesNo(title, text))
        return false;
    s_pHost->TogglePreviewMode();
    return true;
}

float HDROperatorDockWidget::MergedLuminance()
{
    int w = 0, h = 0;
    const unsigned short* hdr = s_pHost ? s_pHost->ActualHDRBuffer(&w, &h) : nullptr;
    // Returns 0 when there is no host, no buffer or an empty size.
    return hdr && w > 0 && h > 0 ? MP_UI_GetAverageLuminanceFull(hdr, float(w), float(h)) : 0.0f;
}

// Repeats three steps: measure the average luminance m of the merged picture, set the slider to (1
// − m)^p, and ask for a new merge. With p = 2.2 and m = 0.5 the slider goes to about 0.218. It
// stops once m moves by at most 0.01 between rounds, or after 10 rounds, and returns the count.
int HDROperatorDockWidget::optimizeSigmoidByValue(float p)
{
    const bool switched = OfferPreviewMode(
        tr("HDR-Dynamik Optimierung"), tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus "
                                         "durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?"));
    float previous = -1.0f;
    int rounds = 0;
    {
        const HDRBlockUserInput block;
        // One progress channel for the whole search: the merge of every round finds it
        // in force and reports into it, instead of building, showing and closing a
        // progress window of its own each round. Its window appears only when the
        // search lasts longer than the delay: a short search (preview mode) is over
        // before a window could be read and builds none.
        const HDRProgressThread progress(1, kSearchProgressDelay);
        for (;;) {
            // Each merge may hand the picture over in a new buffer: measure it afresh.
            const float m = MergedLuminance();
            m_pSigmoidSlider->SetValueF(std::pow(1.0f - m, p));
            sigmoidSliderValueChanged();
            ++rounds;
            // With previous at −1, a first luminance of 0 or more always continues. rounds <= 9,
            // checked after the increment, caps the search at 10 rounds. Without a host m stays 0,
            // so the slider goes to 1 and the search ends after 2 rounds.
            if (!(std::fabs(previous - m) > 0.01f && rounds <= 9))
                break;
            previous = m;
        }
    }
    // Preview mode is switched back only after the input block and progress channel above have
    // ended. switched implies a host, which OfferPreviewMode checked.
    if (switched)
        s_pHost->TogglePreviewMode();
    return rounds;
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    // Counting needs a host; the search runs either way.
    if (s_pHost)
        s_pHost->CountUsage(QStringLiteral("m_iHDRDynamicHighUsed"));
    // p = 6 gives the lowest value for a given luminance: m = 0.5 sets 0.5^6 ≈ 0.016.
    optimizeSigmoidByValue(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (s_pHost)
        s_pHost->CountUsage(QStringLiteral("m_iHDRDynamicOptimalUsed"));
    // m = 0.5 sets 0.5^2.2 ≈ 0.218.
    optimizeSigmoidByValue(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (s_pHost)
        s_pHost->CountUsage(QStringLiteral("m_iHDRDynamicCompressedUsed"));
    // p = 0.5 gives the highest value: m = 0.5 sets 0.5^0.5 ≈ 0.707.
    optimizeSigmoidByValue(0.5f);
}
