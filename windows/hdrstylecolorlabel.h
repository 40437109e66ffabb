#pragma once
// HDRStyleColorLabel: a picture label of the style selection window that reports
// where the mouse presses it and, with the button held, where it is dragged to, as
// relative positions kept inside 0.001 .. 0.999 (also when dragged beyond the label).

#include <QLabel>

class QMouseEvent;

class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent);
    ~HDRStyleColorLabel() override;

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void EmitPosition(const QMouseEvent* event);
};
