#pragma once
// The widget kit's push button (silent checked setter, modified border) and the
// group of such buttons of which at most one is pressed.

#include <QColor>
#include <QObject>
#include <QPushButton>
#include <QVector>

namespace GUI
{

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent);
    ~CPushButton() override;

    void SetChecked(bool checked, bool silent);
    void SetModifiedColor(const QColor& color);
    void SetModified(bool modified);

private:
    QColor m_cModifiedColor = Qt::red;
};

class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    explicit CButtonGroup(QObject* parent);
    ~CButtonGroup() override;

    void AddButton(CPushButton* button, int id);
    void ReleaseButtons(bool silent);
    void SetEnabled(bool enabled);
    void UpdateButtonStates(int index);

signals:
    void SigButtonPressed(int iButtonId);

private slots:
    void OnButtonClicked();

private:
    QVector<CPushButton*> m_vButtons;
    QVector<int> m_vButtonIds;
};

} // namespace GUI
