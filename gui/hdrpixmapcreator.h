#pragma once
// HDRPixmapCreator: the one way the application turns a QImage into a QPixmap. A
// QPixmap may only be made on the GUI thread; a creator made on the GUI thread
// converts at once, one made on a worker thread asks the main window (the host)
// to convert on the GUI thread and waits for the result in 5 ms steps.
//
// Worker requests are served one at a time (a worker waits for the previous
// worker's request to be served) and never wait forever: a request that the GUI
// thread does not serve within the time-out gives a null pixmap. Requests on the
// GUI thread never touch a worker's pending request.

#include <QPixmap>

class QImage;
class HDRPixmapCreator;

// What the creator needs of the main window: the conversion on the GUI thread.
class HDRPixmapCreatorHost
{
public:
    virtual ~HDRPixmapCreatorHost();
    // Converts the creator's image on the GUI thread; returns when m_Pixmap is
    // assigned or the request was given up.
    virtual void CreatePixmapThreadSafe(HDRPixmapCreator* creator) = 0;

    static HDRPixmapCreatorHost* Get();
    // Installs the host (null uninstalls); returns the previous one.
    static HDRPixmapCreatorHost* Install(HDRPixmapCreatorHost* host);
};

class HDRPixmapCreator
{
public:
    HDRPixmapCreator();
    explicit HDRPixmapCreator(QImage* image);

    void Create(QImage* image);

    // True on the thread of the application object (the GUI thread).
    static bool IsGuiThread();
    // The longest a worker waits for its request to be served, in milliseconds
    // (default 60000); tests shorten it.
    static void SetWorkerTimeout(int milliseconds);
    static int WorkerTimeout();
    // The conversion itself (GUI thread only): the pixmap of the creator's image.
    void ConvertNow();

    QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;

private:
    void Request();
    // A worker's request without a host: a queued call on the application object.
    void RequestFromApplication();
};
