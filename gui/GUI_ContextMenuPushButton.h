#pragma once
// A push button that reports a right click as a numbered context-menu request.

#include <QPushButton>

namespace GUI
{

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent);
    ~CContextMenuPushButton() override;

    void SetContextMenuId(int id);
    void SetCheckedOnly(bool checkedOnly);

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

} // namespace GUI
