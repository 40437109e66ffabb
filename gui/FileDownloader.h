#pragma once
// Fetches one URL with a GET request into memory and announces the end of the
// transfer with downloaded(). A transfer that fails (network error, HTTP status
// outside 2xx, too large, too slow) delivers no data and says why in
// errorString(); the data are never mixed with an error page.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    // Texts the application downloads are small: 1 MiB and 30 seconds at most.
    static constexpr qint64 kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultTimeoutMs = 30000;

    FileDownloader(QUrl url, QObject* parent, qint64 maxBytes = kDefaultMaxBytes, int timeoutMs = kDefaultTimeoutMs);
    ~FileDownloader() override;

    // The received bytes; empty before the end and after a failure.
    QByteArray downloadedData() const;
    // The received text for display: decoded as UTF-8, control characters
    // except line breaks and tabs removed. Show it as plain text only.
    QString downloadedText() const;
    bool isFinished() const { return m_bFinished; }
    bool succeeded() const { return m_bFinished && m_sError.isEmpty(); }
    QString errorString() const { return m_sError; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_NetworkManager;
    QByteArray m_DownloadedData;
    qint64 m_iMaxBytes = kDefaultMaxBytes;
    bool m_bFinished = false;
    QString m_sError;
};
