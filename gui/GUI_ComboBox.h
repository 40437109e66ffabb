#pragma once
// The widget kit's combo box: the wheel acts only with focus; silent setting.

#include <QComboBox>

namespace GUI
{

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent);
    ~CComboBox() override;

    void SetCurrentIndex(int index, bool silent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace GUI
