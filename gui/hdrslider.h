#pragma once
// The parameter slider of every panel and tool window: a caption row (low text,
// name, editable value field, unit, high text) above a horizontal slider whose
// groove may show a colour gradient. Integer model (the base class's range and
// value) with relative 0..1 accessors, a centre value restored by a double press
// on the handle, a value grating and an optional live mode.

#include <QAbstractSlider>
#include <QSlider>

#include <climits>

class QLabel;
class QSpacerItem;
class QHBoxLayout;

namespace GUI
{
class CSpinBox;
}

// The clock the sliders measure double presses and key repeats with, in
// milliseconds; the core's time of day unless a test installs its own.
using HDRSliderClock = double (*)();

class _QSlider : public QSlider
{
    Q_OBJECT
public:
    explicit _QSlider(QWidget* parent);
    ~_QSlider() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double m_dMinKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    HDRSlider(QWidget* parent, const QString& low, const QString& high, int min, int max);
    HDRSlider(QWidget* parent, const QString& low, const QString& high);
    HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, const QString& unit,
              int min, int max, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, const QString& unit,
              int min, int max, int step, unsigned int grating, bool live, const QString& gradient, bool centred);
    ~HDRSlider() override;

    int GetValueInt() const;
    void SetValueInt(int value);
    float GetValueF() const;
    void SetValueF(float f);
    float GetValueFloat() const;
    void SetValueFloat(float f);
    void SetResetToValueF(float f);
    int GetCenterValueInt() const;
    float GetCenterValueF() const;
    void SetCenterValueInt(int c);
    void SetCenterValueF(float f);
    void SetCenterValueFloat(float f);
    void SetToCenterValue();
    void EmitValueUpdated();

    void SetName(const QString& name);
    const QString& GetName() const { return m_sName; }
    const QString& GetUnit() const { return m_sUnit; }
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    void SetValueWidth(int width);
    void SetStyleSheet(const QString& gradient);
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    void SetConstantStyleSheets();

    unsigned int GetGrating() const { return m_uiGrating; }
    GUI::CSpinBox* GetSpinBox() const { return m_pSpinBox; }
    _QSlider* GetSlider() const { return m_pSlider; }

    // Installs the clock for double presses and key repeats (null restores the
    // core's clock); returns the clock in use.
    static void SetClock(HDRSliderClock clock);
    static double Now();

    bool m_bUpdateWhileDragging = false;
    bool m_bResetOnDoubleClick = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    void setValue(int value);
    void setEnabled(bool enabled);
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Construct(const QString& name, const QString& low, const QString& high, const QString& unit, int min,
                   int max, int step, unsigned int grating, const QString& gradient, bool showMidArea, bool centred);
    void CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit);
    GUI::CSpinBox* CreateValueField();
    void UpdateRadiusRange();
    static int AutomaticSingleStep(int min, int max);

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bStylesApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iCenterValue = 0;
    unsigned int m_uiGrating = 1;
    QLabel* m_pLowLabel = nullptr;
    QLabel* m_pHighLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_sName;
    QString m_sUnit;
    QSpacerItem* m_pLeftSpacer = nullptr;
    QSpacerItem* m_pRightSpacer = nullptr;
    int m_iLow = 0;
    int m_iHigh = 0;
    int m_iLastEmittedValue = INT_MAX;
};
