/*
 * Lets the user pick an interface colour from a painted field and set the round-design flag, with
 * a square that previews the picked colour. The window keeps two pairs of values: m_iColor and
 * m_bBorder are the confirmed ones, m_iActColor and m_bActBorder the ones being edited. SetData
 * sets both pairs, and only confirmClicked copies the edited values into the confirmed ones. Each
 * show sets the bright toggle from the confirmed colour and recovers the field position from that
 * colour. Every press or drag on the field, and every bright toggle, repaints the field and
 * recomputes the edited colour.
 */
#include "windows/hdrstyleselectwindow.h"

#include "core/MP_calc.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrtooltip.h"
#include "windows/hdrstylecolorlabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <vector>

namespace
{
// Shows a buffer of 0xAARRGGBB words, `width` to a row, in the label.
void ShowStyleBuffer(QLabel* label, std::vector<uint32_t>& buffer, int width, int height)
{
    // The QImage wraps the buffer's memory without owning it, four bytes per pixel with a stride
    // of width * 4, so the buffer must stay alive while the image is used here.
    QImage image(reinterpret_cast<uchar*>(buffer.data()), width, height, width * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    label->setPixmap(creator.m_Pixmap);
}
} // namespace

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    const QString labelSheet = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");

    auto* mainLayout = new QVBoxLayout();
    mainLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(mainLayout);

    auto* groupBox = new QGroupBox(tr("Stil anpassen"), this);
    groupBox->setFixedWidth(550);
    auto* groupLayout = new QVBoxLayout(groupBox);
    mainLayout->addWidget(groupBox);

    auto* labelRow = new QHBoxLayout();
    m_pColorSelectLabel = new HDRStyleColorLabel(groupBox);
    // The label has the painted buffer's size, so the field is shown pixel for pixel and the
    // label's relative positions fall straight onto it.
    m_pColorSelectLabel->setFixedSize(iFIELD_WIDTH, iFIELD_HEIGHT);
    m_pColorSelectLabel->setScaledContents(true);
    m_pColorSelectLabel->setStyleSheet(labelSheet);
    m_pColorSelectLabel->setToolTip(HDRToolTipText(tr("Tooltip ColorSelectLabel")));
    labelRow->addWidget(m_pColorSelectLabel);
    m_pColorLabel = new HDRStyleColorLabel(groupBox);
    m_pColorLabel->setFixedSize(iPREVIEW_SIZE, iPREVIEW_SIZE);
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setStyleSheet(labelSheet);
    m_pColorLabel->setToolTip(HDRToolTipText(tr("Tooltip ColorLabel")));
    labelRow->addWidget(m_pColorLabel);
    groupLayout->addLayout(labelRow);

    auto* checkRow = new QHBoxLayout();
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), groupBox);
    // A starting state only: showEvent sets the bright toggle from the colour, and SetData sets
    // the border toggle.
    m_pBrightCheckBox->setChecked(true);
    m_pBrightCheckBox->setToolTip(HDRToolTipText(tr("Tooltip helles Design")));
    checkRow->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), groupBox);
    m_pBorderCheckBox->setChecked(true);
    m_pBorderCheckBox->setToolTip(HDRToolTipText(tr("Tooltip rundes Design")));
    checkRow->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    groupLayout->addLayout(checkRow);

    auto* buttonRow = new QHBoxLayout();
    // The expanding spacer pushes both buttons to the right edge.
    buttonRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(HDRToolTipText(tr("tooltip Übernehmen")));
    buttonRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(106, 34);
    m_pDiscardButton->setToolTip(HDRToolTipText(tr("tooltip Verwerfen")));
    buttonRow->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
    mainLayout->addLayout(buttonRow);

    // The preview label reports presses too; nothing listens to it.
    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

void HDRStyleSelectWindow::SetData(int color, bool border)
{
    // Both pairs start equal, so a run that ends without confirming leaves m_iColor at this value.
    m_iColor = color;
    m_iActColor = color;
    m_bBorder = border;
    m_bActBorder = border;
    m_pBorderCheckBox->setChecked(border);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // The bright field for a bright colour: the threshold of the bright palette.
    const int sum = ((m_iColor >> 16) & 0xFF) + ((m_iColor >> 8) & 0xFF) + (m_iColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum > 383);
    // Recovers the field position of the confirmed colour for the chosen bright variant into
    // m_fPosX and m_fPosY, so the repaint below starts at that colour's place.
    MP_UI_getStyleColorSelectPos(400, 100, m_iColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPosX, &m_fPosY);
    updateColorSelectLabel(m_fPosX, m_fPosY);
    // The plain dialog's handling: this window has no help column.
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    const bool bright = m_pBrightCheckBox->isChecked();
    // One word per pixel, allocated afresh on every repaint.
    std::vector<uint32_t> field(size_t(iFIELD_WIDTH) * iFIELD_HEIGHT);
    // Paints the field for the bright variant at position x, y and returns a colour, which becomes
    // the edited colour.
    m_iActColor = MP_UI_paintStyleColorSelect(field.data(), iFIELD_WIDTH, iFIELD_HEIGHT, iFIELD_WIDTH, bright ? 1 : 0,
                                              x, y);
    ShowStyleBuffer(m_pColorSelectLabel, field, iFIELD_WIDTH, iFIELD_HEIGHT);

    // The OR makes the preview opaque whatever the colour's top byte holds: 0x336699 becomes
    // 0xFF336699.
    std::vector<uint32_t> preview(size_t(iPREVIEW_SIZE) * iPREVIEW_SIZE, 0xFF000000u | uint32_t(m_iActColor));
    ShowStyleBuffer(m_pColorLabel, preview, iPREVIEW_SIZE, iPREVIEW_SIZE);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // Stored so that toggling the bright variant later repaints at the same place.
    m_fPosX = x;
    m_fPosY = y;
    updateColorSelectLabel(x, y);
}

// The other variant of the field at the same place: the colour under the selection
// changes with it.
void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorSelectLabel(m_fPosX, m_fPosY); }

// Changes only the edited flag; the confirmed one waits for confirmClicked.
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bActBorder = m_pBorderCheckBox->isChecked(); }

// Only here do the confirmed values change; every other end of a run keeps them.
void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iActColor;
    m_bBorder = m_bActBorder;
    // accept() ends the run through done below as accepted.
    accept();
}

// Ends the run as rejected; m_iColor and m_bBorder keep their values.
void HDRStyleSelectWindow::discardClicked() { reject(); }

// The plain dialog's end of a run, without the help column's handling.
void HDRStyleSelectWindow::done(int r) { QDialog::done(r); }
