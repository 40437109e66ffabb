#pragma once
// The compound slider of the widget kit: a name, two end texts and optionally an
// editable value field with its unit above a GUI::COpacitySlider. Reports a new
// value with SigValueChanged() and the end of an interaction once with
// SigControlFinished().

#include <QAbstractSlider>
#include <QColor>
#include <QWidget>

namespace Helper
{

// Relative position of v in min..max (0..1, single precision); 0 for an empty
// or reversed range.
template <typename T>
inline float MathPos(T min, T max, T v)
{
    const float width = float(max - min);
    if (!(width > 0.0f))
        return 0.0f;
    const float r = float(v - min) / width;
    return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

} // namespace Helper

namespace GUI
{

class COpacitySlider;
class COpacityLabel;
class CSpinBoxExt;

class CSlider : public QWidget
{
    Q_OBJECT
public:
    CSlider(QWidget* parent, const QString& name, const QString& low, const QString& high);
    CSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, const QString& unit, int min,
            int max, int spinBoxWidth);
    ~CSlider() override;

    int GetValue() const;
    float GetValueFloat() const;
    void SetValue(int value, bool silent);
    void SetValueFloat(float rel, bool silent);
    void SetNeutralValue(int value);
    void SetNeutralValueFloat(float rel);
    void SetResetValue(int value);
    void SetResetValueFloat(float rel);
    bool HasNeutralValue() const;
    void SetNeutralValueEnabled(bool enabled);
    void SetQuantisationEnabled(bool enabled);
    void SetStyleSheet(const QString& gradient);
    void SetModifiedColor(const QColor& color);
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetSingleStep(int step);
    int CalcSingleStep() const;
    void SetSmoothUpdate(bool smooth);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);

    // The inner controls, for owners that arrange or inspect them.
    COpacitySlider* GetSlider() const { return m_pSlider; }
    CSpinBoxExt* GetSpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    void Construct(const QString& name, const QString& low, const QString& high, const QString& unit, int min, int max,
                   bool hasSpinBox, int spinBoxWidth);
    void Commit(int value);
    void ReportValue(bool silent);
    void ReportFinish(bool silent);

    int m_iMin = 0;
    int m_iMax = 0;
    int m_iValue = 0;
    int m_iLastEmittedValue = 0;
    bool m_bHasSpinBox = false;
    bool m_bSmoothUpdate = false;
    bool m_bControlFinishedPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pLowLabel = nullptr;
    COpacityLabel* m_pNameLabel = nullptr;
    COpacityLabel* m_pHighLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

} // namespace GUI
