/*
 * Implements the thumbnail label and its weight colour variant. The constructor fixes a 104×60
 * boxed frame. SetChecked and UpdateStyle switch between two style sheets whose style codes are
 * filled in by HDRShellServices::ReplaceCodes. A press emits clicked() and then toggles the
 * checked state. Entering, leaving and double clicks are passed on as signals. The weight colour
 * variant narrows the label and, on a press, only emits clicked().
 */
#include "panels/hdrexposurelabel.h"

#include "gui/hdrshellservices.h"

#include <QEnterEvent>
#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

HDRExposureLabel::~HDRExposureLabel() = default;

void HDRExposureLabel::SetChecked(bool checked)
{
    // With the style switched off, neither the sheet nor m_bChecked changes, so the label keeps
    // reporting its previous state.
    if (!m_bStyleEnabled)
        return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

void HDRExposureLabel::UpdateStyle(bool checked)
{
    // The checked border is m_iBorderWidth + 2 wide, which is 4 px at the default of 2. The
    // unchecked border is 1 px whatever m_iBorderWidth holds.
    const QString sheet =
        checked ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: "
                                 "%1px; border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                      .arg(m_iBorderWidth + 2)
                : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: "
                                 "%1px; border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 "
                                 "#STYLE_BORDERCOLOR+2, stop: 1 #STYLE_BORDERCOLOR+3); background: "
                                 "#STYLE_BACKGROUND; }")
                      .arg(1);
    setStyleSheet(HDRShellServices::ReplaceCodes(sheet));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // A locked label still gets the base handling but emits no clicked() and keeps its checked
    // state.
    if (m_bClickLocked)
        return;
    // The new state comes from the state before clicked(): the panel's slots uncheck
    // every thumbnail during clicked(), after which the pressed one takes its toggle.
    const bool wasChecked = m_bChecked;
    emit clicked();
    // Unchecked becomes checked. Checked stays checked only when m_bKeepChecked is set, and
    // otherwise becomes unchecked.
    SetChecked((wasChecked && m_bKeepChecked) || !wasChecked);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handling passes the event on to mousePressEvent: a double click
    // counts as a second press.
    QWidget::mouseDoubleClickEvent(event);
    // Because the base call has already run the press handling, listeners get clicked() before
    // doubleClicked().
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget* parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags)
{
    // Only the width changes from the base's 104×60, so the marker stays 60 px high.
    setFixedWidth(24);
}

HDRExposureLabelWeightColor::~HDRExposureLabelWeightColor() = default;

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent* event)
{
    // Skips HDRExposureLabel::mousePressEvent, so m_bClickLocked, m_bKeepChecked and the checked
    // styling play no part in a press.
    QLabel::mousePressEvent(event);
    emit clicked();
}
