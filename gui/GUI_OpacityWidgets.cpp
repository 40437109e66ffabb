/*
 * Gives a label, a push button and a group box a paintEvent that sets the COpacityBase opacity on
 * the painter before drawing, so the whole control fades together. Button and group box draw their
 * full style control from their own style options. The label draws only its text and applies its
 * stored style sheet at show.
 */
#include "gui/GUI_OpacityWidgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextOption>

namespace GUI
{

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(parent)
{
    setText(text);
}

COpacityLabel::~COpacityLabel() = default;

void COpacityLabel::SetStyleSheet(const QString& sheet) { m_sStyleSheet = sheet; }

void COpacityLabel::paintEvent(QPaintEvent*)
{
    // Only the text: alignment, pixmap and frame of the label are not drawn.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event)
{
    // The sheet is applied only when it is non-empty and has changed, so repeated shows do not
    // re-polish, and an empty stored sheet never clears a sheet set elsewhere.
    if (!m_sStyleSheet.isEmpty() && m_sStyleSheet != styleSheet())
        setStyleSheet(m_sStyleSheet);
    QLabel::showEvent(event);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

COpacityPushButton::~COpacityPushButton() = default;

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

COpacityGroupBox::~COpacityGroupBox() = default;

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace GUI
