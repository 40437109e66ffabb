#pragma once
// The value fields of the widget kit: the spin-box base (wheel only with focus),
// the parameter slider's value field CSpinBox, and CSpinBoxExt with reset and
// neutral values and a modified colour.

#include <QColor>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI
{

template <typename T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent = nullptr) : T(parent)
    {
        T::setContextMenuPolicy(Qt::NoContextMenu);
        T::setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        T::setKeyboardTracking(false);
        T::setFocusPolicy(Qt::StrongFocus);
    }
    ~CSpinBoxBase() override = default;

protected:
    // The wheel acts only while the field has the focus; otherwise the parent
    // (a scrolled panel) gets it.
    void wheelEvent(QWheelEvent* event) override
    {
        if (T::hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        T::setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        T::setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* parent = nullptr);
    ~CSpinBox() override;
};

// The opacity field of the effect pages' layer rows.
class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* parent = nullptr);
    ~CDoubleSpinBox() override;
};

class CSpinBoxExt : public QSpinBox
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int min, int max);
    ~CSpinBoxExt() override;

    int GetValue() const;
    void SetValue(int value, bool silent);
    void SetNeutralValue(int value);
    void SetResetValue(int value);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    bool HasResetValue() const;
    void Reset(bool silent);
    void SetModifiedColor(const QColor& color);
    void SetStyleSheet(const QString& sheet);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Report(bool silent);

    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    int m_iLastEmittedValue = 0;
    bool m_bNeutralValueEnabled = false;
    QColor m_cModifiedColor = Qt::red;
    QString m_sStyleSheet;
};

} // namespace GUI
