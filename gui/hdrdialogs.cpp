/*
 * Implements the dialog bases. HDRInfoDialog keeps its help column in step with the main window
 * through HDRShellServices: on show it copies the show-info action's state and the help dock's
 * HTML, and it hides the dock. The help button forwards each toggle, and done() writes the
 * button's state back to the action. HDRMessageBox and HDRInputDialog only set up the stock Qt
 * dialogs with the caller's texts and buttons.
 */
#include "gui/hdrdialogs.h"

#include "gui/hdrshellservices.h"
#include "gui/hdrtooltip.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

// --- _QTextBrowser -------------------------------------------------------------------

_QTextBrowser::_QTextBrowser(QWidget* parent) : QTextBrowser(parent) {}

_QTextBrowser::~_QTextBrowser() = default;

// An empty handler, so right-clicking the text opens no menu.
void _QTextBrowser::contextMenuEvent(QContextMenuEvent*) {}

// --- HDRInfoDialog -------------------------------------------------------------------

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized by hand, so
    // adjustSize() alone refits it when the help column appears or disappears.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

HDRInfoDialog::~HDRInfoDialog() = default;

// Appends a separator and the help column (button above a 300-pixel browser) at the end of the
// main row; until it runs, the info pointers stay null and the show and click handlers leave the
// column alone.
void HDRInfoDialog::CreateInfoArea()
{
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLayout->addLayout(m_pInfoLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(HDRToolTipText(tr("Informationen")));
    m_pInfoLayout->addWidget(m_pInfoButton);

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    // The main window's show-info action follows the help button.
    connect(this, &HDRInfoDialog::showInfo, this, [](bool show) {
        if (HDRShellServices* shell = HDRShellServices::Get())
            shell->showInfoClickedExternal(show);
    });
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    HDRShellServices* shell = HDRShellServices::Get();
    // Only dialogs that called CreateInfoArea have a column to restore; without services the
    // button starts unchecked and the browser empty.
    if (m_pInfoButton && m_pInfoBrowser) {
        const bool checked = shell && shell->IsShowInfoActChecked();
        m_pInfoButton->setChecked(checked);
        m_pInfoBrowser->setHtml(shell ? shell->InfoDockHtml() : QString());
        m_pInfoBrowser->setVisible(checked);
    }
    // The help dock is hidden while the dialog is up, since the same HTML now shows in the dialog.
    if (shell)
        shell->SetInfoDockVisible(false);
    // Fits and centres the dialog before the base class shows it.
    Resize(true);
    QDialog::showEvent(event);
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton || !m_pInfoBrowser)
        return;
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    Resize(false);
}

// Reached on accept, reject and done alike, so the next dialog opens with the column in the same
// state; a dialog without help column writes false.
void HDRInfoDialog::done(int r)
{
    if (HDRShellServices* shell = HDRShellServices::Get())
        shell->SetShowInfoActChecked(m_pInfoButton && m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::Resize(bool center)
{
    adjustSize();
    if (!center)
        return;
    adjustSize();
    if (HDRShellServices* shell = HDRShellServices::Get()) {
        QRect frame = frameGeometry();
        // Example: a main window centred at (800, 450) puts the frame's centre there, and the
        // dialog moves to that frame's top-left corner.
        frame.moveCenter(shell->MainWindowGeometry().center());
        move(frame.topLeft());
    }
}

// --- HDRMessageBox -------------------------------------------------------------------

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    // A box with one answer shows one button: an empty second text adds no blank button.
    if (!noText.isEmpty() || !m_pYesButton)
        m_pNoButton = addButton(noText, QMessageBox::NoRole);
    // The No button is the default whenever it exists, so Enter answers No unless
    // SetYesIsStandardButton is called or the box has only Yes.
    setDefaultButton(m_pNoButton ? m_pNoButton : m_pYesButton);
}

HDRMessageBox::~HDRMessageBox() = default;

// False in a box without a Yes button and whenever another button, or none, closed it.
bool HDRMessageBox::YesClicked() const { return m_pYesButton && clickedButton() == m_pYesButton; }

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

// --- HDRInputDialog ------------------------------------------------------------------

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // Fifty trailing spaces widen the label and with it the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRInputDialog::~HDRInputDialog() = default;
