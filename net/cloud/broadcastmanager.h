#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace halcyon {

// Asks the broadcast API whether a meeting is being broadcast, and opens the broadcast's viewer
// page in the web browser. The API's address is the settings-file value kBaseUrlSetting.
class BroadcastManager : public QObject
{
    Q_OBJECT
public:
    static const char *const kBaseUrlSetting;
    // A check without an answer by then counts as "no broadcast".
    static constexpr int kCheckTimeoutMs = 5000;

    explicit BroadcastManager(QObject *parent = nullptr);
    ~BroadcastManager() override;

    // Answers with broadcastChecked. A check still running is withdrawn: only the newest
    // check answers. The check goes out through the proxy the user stored, once it is in force.
    void checkBroadcastAvailability(const QString &meetingId);
    // Opens the viewer page of the meeting of the last successful check; nothing when the last
    // check failed or none was made.
    void openBroadcastPage();

    // The viewer page of a meeting, and the check request's URL.
    QUrl broadcastPageUrl(const QString &meetingId) const;
    QUrl checkUrl(const QString &meetingId) const;
    QString meetingId() const { return m_meetingId; }

Q_SIGNALS:
    void broadcastChecked(bool available);

private:
    void sendCheck(const QString &meetingId);
    void onBroadcastReply(QNetworkReply *reply, const QString &meetingId);

    QNetworkAccessManager m_network;
    QString m_meetingId;
    QString m_apiBaseUrl;
    QString m_pageChannel;
    QString m_flavour;
    QString m_headerChannel;
    QString m_applicationId;
    QPointer<QNetworkReply> m_pending;
    // Counts the checks asked for: only the newest is sent.
    quint64 m_checks = 0;
};

} // namespace halcyon
