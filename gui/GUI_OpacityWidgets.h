#pragma once
// The opacity-painting label, push button and group box of the widget kit.

#include "gui/GUI_OpacityBase.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace GUI
{

class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    COpacityLabel(const QString& text, QWidget* parent);
    ~COpacityLabel() override;

    // Takes effect at the next show.
    void SetStyleSheet(const QString& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_sStyleSheet;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* parent);
    ~COpacityPushButton() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* parent);
    ~COpacityGroupBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace GUI
