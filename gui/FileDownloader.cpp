/*
 * Starts the GET in the constructor, so the transfer runs as soon as the object exists. The
 * manager's finished signal then reaches fileDownloaded, which settles success or failure once,
 * keeps the bytes only on success and emits downloaded(). The size limit is checked twice: while
 * bytes arrive, by aborting the reply, and again on the final buffer.
 */
#include "gui/FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

// A zero or negative limit or timeout falls back to the defaults, so maxBytes 0 means 1 MiB and
// timeoutMs 0 means 30 seconds.
FileDownloader::FileDownloader(QUrl url, QObject* parent, qint64 maxBytes, int timeoutMs)
    : QObject(parent), m_iMaxBytes(maxBytes > 0 ? maxBytes : kDefaultMaxBytes)
{
    connect(&m_NetworkManager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
    QNetworkReply* reply = m_NetworkManager.get(request);
    // A reply that announces or delivers more than allowed is cut off at once.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // A total of -1 means the server sent no length, and then only the received count can trip
        // the limit.
        if (received > m_iMaxBytes || total > m_iMaxBytes) {
            // The message is set before the abort so that fileDownloaded keeps it rather than the
            // cancel error the aborted reply reports.
            m_sError = "Download too large";
            reply->abort();
        }
    });
}

FileDownloader::~FileDownloader() = default;

QByteArray FileDownloader::downloadedData() const { return m_DownloadedData; }

QString FileDownloader::downloadedText() const
{
    QString text = QString::fromUtf8(m_DownloadedData);
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != '\n' && c != '\t'; });
    return text;
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    // Reads one byte past the limit so that an over-long body shows: with the 1 MiB default,
    // 1048577 bytes read means too large.
    const QByteArray data = pReply->isOpen() ? pReply->read(m_iMaxBytes + 1) : QByteArray();
    // An error already set by the progress handler wins over anything the reply reports.
    if (m_sError.isEmpty()) {
        const QVariant status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (pReply->error() != QNetworkReply::NoError)
            m_sError = pReply->errorString().isEmpty() ? QString("Download failed") : pReply->errorString();
        else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            m_sError = QString("HTTP status %1").arg(status.toInt());
        else if (data.size() > m_iMaxBytes)
            m_sError = "Download too large";
    }
    m_DownloadedData = m_sError.isEmpty() ? data : QByteArray();
    m_bFinished = true;
    // deleteLater, because the manager is still emitting finished for this reply.
    pReply->deleteLater();
    emit downloaded();
}
