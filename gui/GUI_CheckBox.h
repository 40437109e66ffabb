#pragma once
// The widget kit's check box: silent setting and a colour mark while its state
// differs from its neutral value.

#include <QCheckBox>
#include <QColor>

namespace GUI
{

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent);
    ~CCheckBox() override;

    void SetNeutralValueEnabled(bool enabled);
    void SetNeutralValue(bool value);
    void SetModifiedColor(const QColor& color);
    bool GetValue() const;
    void SetValue(bool value, bool silent);
    bool HasNeutralValue() const;
    void EmitSigValueChanged(bool silent);
    QString GetModifiedStyle() const;
    void Update();

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool bState);

private:
    bool m_bNeutralValueEnabled = false;
    bool m_bNeutralValue = false;
    bool m_bLastEmittedValue = false;
    QColor m_cModifiedColor = Qt::red;
    QString m_sStyleSheet;
};

} // namespace GUI
