/*
 * Checks how the Signaling base hands an incoming message to a handler by its subject and passes
 * outgoing ones to a messenger. Recorder registers handlers that note their runs in a log, so the
 * log shows both which handler ran and in which order the objects were served. Messages enter
 * through the stub's deliver and leave into its sent list. The messenger and the log are shared
 * and borrowed, so they are declared before the recorders, which are then destroyed first.
 */
#include "stubmessenger.h"

#include <session/signaling.h>

#include <QJsonArray>
#include <QtTest>

using halcyon::client::Signaling;

namespace {
// A signalling object that records which of its handlers ran, in a log shared between objects.
class Recorder : public Signaling
{
public:
    Recorder(const QString &name, StubMessenger *messenger, QStringList *log)
        : Signaling(messenger, nullptr), m_name(name), m_log(log)
    {
        // Called here because a virtual call from the base constructor would not reach this
        // class's override.
        registerHandlers();
    }
    void registerHandlers() override
    {
        registerHandler("connect", [this](const QJsonObject &m) { record("connect", m); });
        // The later registration for a subject wins, so "first" must not show up in any log.
        registerHandler("mute-screen", [this](const QJsonObject &m) { record("first", m); });
        registerHandler("mute-screen", [this](const QJsonObject &m) { record("mute-screen", m); });
    }
    QList<QJsonObject> seen;

private:
    void record(const QString &handler, const QJsonObject &message)
    {
        m_log->append(m_name + ":" + handler);
        seen.append(message);
    }
    QString m_name;
    QStringList *m_log;
};
} // namespace

class TestSignalingBase : public QObject
{
    Q_OBJECT
private slots:
    void dispatchBySubject_data()
    {
        // A QJsonValue rather than an object, so that an array can be delivered as well; it must
        // be ignored although a valid message sits inside.
        QTest::addColumn<QJsonValue>("message");
        QTest::addColumn<QStringList>("handled");
        const QJsonObject connect{{"subject", "connect"}, {"from", "a"}, {"body", QJsonObject{{"node", 1}}}};
        QTest::newRow("registered") << QJsonValue(connect) << QStringList{"one:connect", "two:connect"};
        QTest::newRow("replaced handler") << QJsonValue(QJsonObject{{"subject", "mute-screen"}})
                                          << QStringList{"one:mute-screen", "two:mute-screen"};
        QTest::newRow("unregistered") << QJsonValue(QJsonObject{{"subject", "screen-size"}}) << QStringList{};
        QTest::newRow("case differs") << QJsonValue(QJsonObject{{"subject", "Connect"}}) << QStringList{};
        QTest::newRow("missing subject") << QJsonValue(QJsonObject{{"body", QJsonObject{}}}) << QStringList{};
        QTest::newRow("numeric subject") << QJsonValue(QJsonObject{{"subject", 7}}) << QStringList{};
        QTest::newRow("not an object") << QJsonValue(QJsonArray{connect}) << QStringList{};
    }
    void dispatchBySubject()
    {
        QFETCH(QJsonValue, message);
        QFETCH(QStringList, handled);
        StubMessenger messenger;
        QStringList log;
        Recorder one("one", &messenger, &log);
        Recorder two("two", &messenger, &log);
        messenger.deliver(message);
        QCOMPARE(log, handled);
        if (!handled.isEmpty())
            QCOMPARE(one.seen.first(), message.toObject()); // the whole message, envelope and body
    }

    void sendGoesThroughTheMessenger()
    {
        StubMessenger messenger;
        QStringList log;
        Recorder signaling("one", &messenger, &log);
        const QJsonObject message{{"subject", "client-info"}, {"to", "all"}};
        QVERIFY(signaling.send(message));
        QCOMPARE(messenger.sent, QList<QJsonValue>{message});
        // send passes on the messenger's verdict, so a messenger that refuses makes it false.
        messenger.accept = false;
        QVERIFY(!signaling.send(message));
    }

    void sendWithoutMessengerFails()
    {
        QStringList log;
        Recorder signaling("one", nullptr, &log);
        QVERIFY(!signaling.send(QJsonObject{{"subject", "connect"}}));
    }

    void destroyedObjectNoLongerListens()
    {
        StubMessenger messenger;
        QStringList log;
        {
            Recorder gone("gone", &messenger, &log);
        }
        // Shares the messenger with the object that has just died: a handler left behind would run
        // on a destroyed Recorder.
        Recorder kept("kept", &messenger, &log);
        messenger.deliver(QJsonObject{{"subject", "connect"}});
        QCOMPARE(log, QStringList{"kept:connect"});
    }
};

QTEST_GUILESS_MAIN(TestSignalingBase)
#include "tst_signalingbase.moc"
