/*
 * Builds a fixed 600×600 read-only text browser with an exit button under it and refills the
 * browser from the installed counters each time the window is shown. The show and the end of a run
 * go straight to QDialog's handlers, passing over those of HDRInfoDialog.
 */
#include "windows/hdrstatisticwindow.h"

#include "gui/hdrtooltip.h"
#include "windows/hdrstatistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));

    auto* column = new QVBoxLayout();
    // m_pLayout comes from HDRInfoDialog; the column is added with no stretch.
    m_pLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links in the page open through the desktop's URL handler instead of inside the browser.
    m_pTextBrowser->setOpenExternalLinks(true);

    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    buttonRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(HDRToolTipText(tr("tooltip StatistikWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // The counts of the work done since the last showing; without installed
    // counters the page stays empty.
    HDRStatistic* statistic = HDRStatistic::GetCurrent();
    m_pTextBrowser->setHtml(statistic ? statistic->CreateText() : QString());
    // The plain dialog's showing: this window has no help column to set up.
    QDialog::showEvent(event);
}

// Ends the run through QDialog directly.
void HDRStatisticWindow::done(int r) { QDialog::done(r); }

// close() on a visible dialog goes through reject(), so the run ends as rejected through done
// above.
void HDRStatisticWindow::exitClicked() { close(); }
