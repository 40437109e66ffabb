#pragma once
// The image-label bases of the views and tools, in floating-point (CBaseLabel)
// and integer (iCBaseLabel) geometry. They paint nothing themselves: derived
// labels paint their picture into the safe contents rectangle and call the
// border drawing from their own paint handlers.

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace GUI
{

class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent);
    ~CBaseLabel() override;

    void SetBorderSize(float size);
    float GetBorderSize() const { return m_fBorderSize; }
    QRectF fContentsRect() const;
    QRectF fSafeContentsRect() const;
    QRectF fPixmapRect() const;
    QPointF MousePosToRel(const QPoint& pos) const;
    QColor BackgroundColor() const;
    void DrawBorder(QPainter& painter);

private:
    float m_fBorderSize = 0.0f;
};

class iCBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent);
    ~iCBaseLabel() override;

    void iSetBorderSize(int size);
    int iGetBorderSize() const { return m_iBorderSize; }
    QRect iContentsRect() const;
    QRect iSafeContentsRect() const;
    QRect iPixmapRect() const;
    QPointF iMousePosToRel(const QPoint& pos) const;
    QColor iBackgroundColor() const;
    void iDrawBorder(QPainter& painter);

private:
    int m_iBorderSize = 0;
};

// The colour of a style placeholder code ("STYLE_BACKGROUND", "STYLE_BORDERCOLOR")
// under the current interface style; false (and black) when the replacement
// yields no hexadecimal number.
bool StyleCodeColor(const QString& code, QColor& color);

} // namespace GUI
