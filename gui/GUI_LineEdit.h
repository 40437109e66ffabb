#pragma once
// A line edit that reports the end of an edit exactly once: on Return or Enter,
// on Tab, but not when the focus is lost by a click elsewhere.

#include <QLineEdit>

namespace GUI
{

class QLineEditExt : public QLineEdit
{
    Q_OBJECT
public:
    explicit QLineEditExt(QWidget* parent);
    QLineEditExt(const QString& text, QWidget* parent);
    ~QLineEditExt() override;

signals:
    void SigEditingFinished();

private slots:
    void OnEditingFinished();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Construct();

    bool m_bSuppressEditingFinished = false;
};

} // namespace GUI
