#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QString>

typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;
typedef struct _GstWebRTCSessionDescription GstWebRTCSessionDescription;
typedef struct _GstStructure GstStructure;
typedef struct _GstPromise GstPromise;

namespace obrtc {

// The engine reports asynchronous work on its own threads. These adapters turn
// every such callback into a Qt signal; the owner's automatic connections
// deliver it queued on the owner's thread.

// Data channel events: state changes, messages, buffered amount.
class DataChannelObserver : public QObject
{
    Q_OBJECT
public:
    explicit DataChannelObserver(QObject *parent = nullptr);
    ~DataChannelObserver() override;

    // Connects to the channel's events (call on the thread that delivers the
    // channel, before it can receive anything); detach() disconnects.
    void attach(GstWebRTCDataChannel *channel);
    void detach();

    void onStateChange();
    void onMessage(const QByteArray &buffer);
    void onBufferedAmountChange(quint64 sentDataSize);

Q_SIGNALS:
    void stateChanged();
    void message(QByteArray message);
    void bufferedAmountChanged(qulonglong previous_amount);

private:
    GstWebRTCDataChannel *m_channel = nullptr;
    QList<unsigned long> m_handlers;
};

// Result of creating an offer or an answer.
class CreateSDPObserver : public QObject
{
    Q_OBJECT
public:
    explicit CreateSDPObserver(QObject *parent = nullptr);

    // Takes ownership of the description.
    void onSuccess(GstWebRTCSessionDescription *description);
    void onFailure(const QString &error);

Q_SIGNALS:
    void success(QString type, QString sdp);
    void failure(QString error);
};

class SetLocalDescriptionObserver : public QObject
{
    Q_OBJECT
public:
    explicit SetLocalDescriptionObserver(QObject *parent = nullptr);
    // An empty error is success.
    void onSetLocalDescriptionComplete(const QString &error);

Q_SIGNALS:
    void success();
    void failure(QString error);
};

class SetRemoteDescriptionObserver : public QObject
{
    Q_OBJECT
public:
    explicit SetRemoteDescriptionObserver(QObject *parent = nullptr);
    void onSetRemoteDescriptionComplete(const QString &error);

Q_SIGNALS:
    void success();
    void failure(QString error);
};

// Turns a statistics report of one track into the one-line text shown to the
// user. kind 0 reports a local (sending) track, 1 a remote (receiving) one.
class StatsCollectorCallback : public QObject
{
    Q_OBJECT
public:
    StatsCollectorCallback(const int &kind, const QString &descriptor, QObject *parent = nullptr);

    // The report as JSON text: an array of statistics objects.
    void onStatsDelivered(const QByteArray &reportJson);
    QString report() const { return m_report; }
    int kind() const { return m_kind; }
    QString descriptor() const { return m_descriptor; }

    // The engine's statistics structure as the JSON array the report reads:
    // one object per statistics entry, camelCase keys, "id" and "type" texts.
    static QJsonArray statsToJson(const GstStructure *stats);

Q_SIGNALS:
    void localReportCompleted(QString descriptor, QString stats);
    void remoteReportCompleted(QString descriptor, QString stats);

private:
    const int m_kind;
    const QString m_descriptor;
    QString m_report;
    qint64 m_previousBytesReceived = 0;
    qint64 m_previousBytesSent = 0;
};

// The layer's process-wide event hub.
class SingletonEvent
{
public:
    static SingletonEvent *instance();
    virtual ~SingletonEvent();
    virtual void handleEvent(int event, void *data);

    void notify(int event, void *data);

protected:
    explicit SingletonEvent(int key = 0);

private:
    int m_key;
    QMap<int, SingletonEvent *> *m_listeners;
};

} // namespace obrtc
