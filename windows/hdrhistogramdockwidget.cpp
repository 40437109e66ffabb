/*
 * Builds a row of five check boxes from a static table of text, initial state, style sheet and
 * tooltip, above a fixed 270 x 160 picture label. Any toggle emits updateHistogram and a press on
 * the picture emits showHistogram; the drawing itself is left to whoever receives them. Switches
 * reads the boxes by position, so the table order must stay luminance, red, green, blue,
 * cumulative, matching SHistogramSwitches.
 */
#include "windows/hdrhistogramdockwidget.h"
#include "gui/hdrtooltip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Fires on a press of any mouse button, after the label's own handling.
void _QLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // The texts are only marked for translation here and are translated with tr when each box is
    // made.
    struct SSwitch {
        const char* text;
        bool checked;
        const char* sheet;
        const char* tip;
    };
    static const SSwitch switches[iSWITCHES] = {
        {QT_TR_NOOP("Luminanz"), true, "", QT_TR_NOOP("tooltip Histogramm Luminanz")},
        {QT_TR_NOOP("R"), true, "QCheckBox { color: red; }", QT_TR_NOOP("tooltip Histogramm Rotanteil")},
        {QT_TR_NOOP("G"), true, "QCheckBox { color: green; }", QT_TR_NOOP("tooltip Histogramm Grünanteil")},
        {QT_TR_NOOP("B"), true, "QCheckBox { color: blue; }", QT_TR_NOOP("tooltip Histogramm Blauanteil")},
        {QT_TR_NOOP("kumulativ"), false, "", QT_TR_NOOP("tooltip Histogramm kumulativ")},
    };
    auto* row = new QHBoxLayout();
    for (int i = 0; i < iSWITCHES; ++i) {
        const SSwitch& s = switches[i];
        auto* box = new QCheckBox(tr(s.text), m_pContent);
        box->setChecked(s.checked);
        // An empty style sheet leaves the box with the default look.
        if (*s.sheet)
            box->setStyleSheet(QLatin1String(s.sheet));
        box->setToolTip(HDRToolTipText(tr(s.tip)));
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(box);
        m_Switches[size_t(i)] = box;
    }
    m_pContentLayout->addLayout(row);
    m_pLabel = new _QLabel(m_pContent);
    m_pLabel->setFixedSize(270, 160);
    connect(m_pLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    m_pContentLayout->addWidget(m_pLabel);
    // With a fixed-size constraint the content takes its layout's size; activating the layout at
    // once makes that size readable when the dock height is set.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The dock is as high as its content and its title row.
    m_pContentLayout->activate();
    setFixedHeight(m_pContent->height() + 25);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::SetPixmap(const QPixmap& picture) { m_pLabel->setPixmap(picture); }

SHistogramSwitches HDRHistogramDockWidget::Switches() const
{
    SHistogramSwitches s;
    // The indices follow the order of the switches table in the constructor.
    s.bLuminance = m_Switches[0]->isChecked();
    s.bRed = m_Switches[1]->isChecked();
    s.bGreen = m_Switches[2]->isChecked();
    s.bBlue = m_Switches[3]->isChecked();
    s.bCumulative = m_Switches[4]->isChecked();
    return s;
}

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the base class handles the close.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
