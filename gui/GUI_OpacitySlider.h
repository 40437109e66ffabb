/*
 * Declares the slider on COpacityBase<QSlider>, whose stored opacity paintEvent reads. Owners set
 * the neutral value, reset value, colour, gradient and delay, then follow the value through
 * GetValue and the two signals.
 */
#pragma once
// The widget kit's horizontal slider: paints with an opacity, marks a value that
// differs from its neutral value in colour, restores its reset value on a double
// click on the handle, steps by keys (optionally quantised) at a limited rate.

#include "gui/GUI_OpacityBase.h"

#include <QColor>
#include <QSlider>
#include <QStyle>
#include <QTimer>

namespace GUI
{

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int min, int max, QWidget* parent);
    ~COpacitySlider() override;

    void SetQuantisationEnabled(bool enabled);
    void SetNeutralValueEnabled(bool enabled);
    void SetNeutralValue(int value);
    void SetResetValue(int value);
    void SetInputDelay(int ms);
    void SetModifiedColor(const QColor& color);
    void SetStyleSheet(const QString& gradient);

    int GetValue() const;
    // Silent skips SigValueChanged but still records the value as emitted.
    void SetValue(int value, bool silent);
    bool HasNeutralValue() const;
    void EmitSigValueChanged(bool silent);
    void EmitSigSliderReleased(bool silent);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();
    bool IsOnHandle(const QPoint& point) const;
    void UpdateActiveSubconstrols(const QPoint& point);

    int GetResetValue() const { return m_iResetValue; }
    int GetNeutralValue() const { return m_iNeutralValue; }
    int GetInputDelay() const { return m_InputDelayTimer->interval(); }

signals:
    // Sent only for a value that differs from the last recorded one.
    void SigValueChanged();
    // Sent on every release of the handle.
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_bQuantisationEnabled = false;
    // Set by a double-click reset on the handle and kept until the next mouse release; presses
    // meanwhile are ignored.
    bool m_bPressSuppressed = false;
    bool m_bNeutralValueEnabled = false;
    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    // The value last reported or silently recorded; repeats of it are not emitted.
    int m_iLastEmittedValue = 0;
    // Single-shot and owned by the slider; while it runs, keys other than Left and Right are
    // dropped.
    QTimer* m_InputDelayTimer = nullptr;
    // Passed to the style as the active sub-control, so the handle's hover look follows the mouse.
    QStyle::SubControl m_HoveredSubControl = QStyle::SC_None;
    QColor m_cModifiedColor = Qt::red;
    QString m_sStyleSheet;
};

} // namespace GUI
