#pragma once
// Application-wide capture of mouse clicks and keys for one receiver (the
// position picker's pipette): while a capture lasts the receiver sees every
// click and key of the application before the widget it was meant for.

#include <QObject>

class IGlobalStateReceiver
{
public:
    virtual void eventActivate() {}
    virtual void eventDeactivate() {}
    // false: the event is swallowed and the capture goes on; true: the capture
    // ends and the event goes on to its target.
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT
public:
    static void Activate(IGlobalStateReceiver* receiver);
    static void Deactivate();
    static void DeleteInstance();

    // True while a capture is running.
    static bool IsActive();

    ~CGlobalState() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver);

    IGlobalStateReceiver* m_pReceiver = nullptr;
    bool m_bInstalled = false;

    static CGlobalState* s_pInstance;
};
