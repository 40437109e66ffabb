#pragma once
// The bordered section box of the tool windows; its border takes the current
// interface style's border colour at every show.

#include <QFrame>

namespace GUI
{

class CSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CSectionFrame(QWidget* parent);
    ~CSectionFrame() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace GUI
