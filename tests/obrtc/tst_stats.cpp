// The one-line statistics text: the report rules on hand-made reports, on a
// recorded webrtcbin report, and on a live call between two local peers.
#include "loopbackcall.h"

#include <obrtc/observers.h>

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace obrtc;

namespace {

// Wraps the objects in a JSON array, the only top level the callback takes: a bare object is
// turned away, as emptyAndOtherKinds() checks.
QByteArray report(const QJsonArray &objects)
{
    return QJsonDocument(objects).toJson();
}

// The value printed after a label, e.g. "bytesReceived: ".
QString valueAfter(const QString &text, const QString &label)
{
    // Finds the first place the label stands, so in a text with several streams the value is the
    // first one's.
    const int at = text.indexOf(label);
    if (at < 0)
        return QStringLiteral("<missing>");
    const int start = at + label.size();
    // The value ends at the next separator: "bitrate(kbps): 2000 | " gives "2000".
    return text.mid(start, text.indexOf(QLatin1String(" | "), start) - start);
}

} // namespace

// Each test passes JSON to onStatsDelivered() and reads the text back from report() or from the
// completion signals. A callback remembers the last byte count for its rate, so tests and rows
// make their own instead of sharing one.
class TestStats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { gst_init(nullptr, nullptr); }
    void bitrate_data();
    void bitrate();
    void segments_data();
    void segments();
    void emptyAndOtherKinds();
    void recordedReport();
    void liveCall();
};

void TestStats::bitrate_data()
{
    QTest::addColumn<QList<double>>("bytes");
    QTest::addColumn<QStringList>("rates");
    // A rate is the growth in bytes since the last report divided by 128 (8 bits, 1024 to the
    // kilobit). The first report counts from zero: 256000 / 128 = 2000, then (384000 - 256000) /
    // 128 = 1000.
    QTest::newRow("per second") << QList<double>{256000, 384000} << QStringList{"2000", "1000"};
    // Counts beyond 2^31 and 2^32 bytes keep their rates.
    QTest::newRow("past 2^31 bytes") << QList<double>{256000, 3000000000.0, 3000128000.0}
                                     << QStringList{"2000", "23435500", "1000"};
    // The first count is 296 below 2^32 and the second above it. 4294967000 / 128 is 33554429.69,
    // whose fraction is dropped.
    QTest::newRow("past 2^32 bytes") << QList<double>{4294967000.0, 4295095000.0} << QStringList{"33554429", "1000"};
    // A counter that starts again (a new stream) gives no negative rate.
    QTest::newRow("counter restarted") << QList<double>{512000, 128000} << QStringList{"4000", "0"};
}

void TestStats::bitrate()
{
    QFETCH(QList<double>, bytes);
    QFETCH(QStringList, rates);
    for (const char *direction : {"inbound", "outbound"}) {
        const bool inbound = QByteArray(direction) == "inbound";
        // Kind 1 reports through the remote signal and reads bytesReceived; kind 0 reports through
        // the local one and reads bytesSent.
        StatsCollectorCallback callback(inbound ? 1 : 0, QStringLiteral("screen"));
        QSignalSpy spy(&callback, inbound ? SIGNAL(remoteReportCompleted(QString, QString))
                                          : SIGNAL(localReportCompleted(QString, QString)));
        // One callback takes the whole row, since every rate after the first depends on the count
        // before it.
        for (int i = 0; i < bytes.size(); ++i) {
            QJsonObject object{{"type", inbound ? "inbound-rtp" : "outbound-rtp"},
                               {inbound ? "bytesReceived" : "bytesSent", bytes[i]}};
            callback.onStatsDelivered(report({object}));
            // No event loop runs in between, so the signal has to come from within
            // onStatsDelivered().
            QCOMPARE(spy.size(), i + 1);
            QCOMPARE(spy.last().at(0).toString(), QStringLiteral("screen"));
            QCOMPARE(valueAfter(spy.last().at(1).toString(), "bitrate(kbps): "), rates[i]);
        }
    }
}

void TestStats::segments_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QString>("expected"); // a segment that must appear, or "" for none

    QTest::newRow("codec") << QJsonObject{{"type", "codec"}, {"mimeType", "video/H264"}, {"payloadType", 102}}
                           << "video/H264 102 | ";
    // Without a payload type the whole segment is left out, not printed with a zero or a gap.
    QTest::newRow("codec without payload type") << QJsonObject{{"type", "codec"}, {"mimeType", "video/H264"}} << "";
    QTest::newRow("local candidate") << QJsonObject{{"type", "local-candidate"}, {"networkType", "ethernet"}, {"protocol", "udp"}}
                                     << "ethernet/udp | ";
    QTest::newRow("track") << QJsonObject{{"type", "track"}, {"frameWidth", 1920}, {"frameHeight", 1080}} << "1920x1080 | ";
    QTest::newRow("bandwidth") << QJsonObject{{"type", "candidate-pair"}, {"availableOutgoingBitrate", 300000}}
                               << "bwe:300000 bytes | ";
    // framesReceived is not in the object and is still printed, as 0.
    QTest::newRow("fractional fps") << QJsonObject{{"type", "inbound-rtp"}, {"framesPerSecond", 29.97}, {"jitter", 0.0125}}
                                    << "jitter: 0.0125 | framesReceived: 0 | framesPerSecond: 29.97 | ";
    // A missing reason leaves its label with an empty value, hence the two spaces before the
    // separator.
    QTest::newRow("no quality reason") << QJsonObject{{"type", "outbound-rtp"}, {"id", "o1"}}
                                       << "| qualityLimitationReason:  | ";
    QTest::newRow("other type") << QJsonObject{{"type", "transport"}, {"bytesSent", 5}} << "";
}

void TestStats::segments()
{
    QFETCH(QJsonObject, object);
    QFETCH(QString, expected);
    StatsCollectorCallback callback(1, QStringLiteral("camera"));
    // A bare number and an object without a type go along in every row. Where no segment is
    // expected the report must be empty, which shows that they add nothing either.
    callback.onStatsDelivered(report({object, QJsonValue(5), QJsonObject{{"noType", 1}}}));
    if (expected.isEmpty())
        QCOMPARE(callback.report(), QString());
    else
        QVERIFY2(callback.report().contains(expected), qPrintable(callback.report()));
}

void TestStats::emptyAndOtherKinds()
{
    StatsCollectorCallback callback(1, QStringLiteral("screen"));
    // Fills the report first, so that the comparison at the end can tell a kept text from one that
    // was cleared.
    callback.onStatsDelivered(report({QJsonObject{{"type", "codec"}, {"mimeType", "video/VP8"}, {"payloadType", 96}}}));
    const QString previous = callback.report();
    QSignalSpy spy(&callback, SIGNAL(remoteReportCompleted(QString, QString)));
    // An expected message that never comes fails the test, so these lines also check which of the
    // two rejections was taken.
    QTest::ignoreMessage(QtDebugMsg, "jsonArray is null");
    callback.onStatsDelivered("[]");
    QTest::ignoreMessage(QtDebugMsg, "jsonDoc is null.");
    callback.onStatsDelivered("{\"type\":\"codec\"}");
    QCOMPARE(spy.size(), 0);
    QCOMPARE(callback.report(), previous);

    // A kind other than 0 and 1 still builds its text but emits neither signal.
    StatsCollectorCallback other(2, QStringLiteral("screen"));
    QSignalSpy local(&other, SIGNAL(localReportCompleted(QString, QString)));
    QSignalSpy remote(&other, SIGNAL(remoteReportCompleted(QString, QString)));
    other.onStatsDelivered(report({QJsonObject{{"type", "inbound-rtp"}}}));
    QVERIFY(!other.report().isEmpty());
    QCOMPARE(local.size() + remote.size(), 0);
}

void TestStats::recordedReport()
{
    // Recorded from the receiving webrtcbin of a loopback call (VP8, 320x240): the
    // engine's codec entries carry no MIME type, so no codec segment.
    QFile file(QStringLiteral(OB_SOURCE_DIR "/tests/obrtc/data/webrtcbin-receiver-stats.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    StatsCollectorCallback callback(1, QStringLiteral("screen"));
    callback.onStatsDelivered(json);
    const QString text = callback.report();

    // Stays -1 if the recording has no inbound-rtp entry, which the check below catches.
    qint64 bytesReceived = -1;
    for (const QJsonValue &value : QJsonDocument::fromJson(json).array()) {
        if (value.toObject().value("type").toString() == QLatin1String("inbound-rtp"))
            bytesReceived = value.toObject().value("bytesReceived").toInteger();
    }
    QVERIFY(bytesReceived > 0);
    QCOMPARE(valueAfter(text, "bytesReceived: "), QString::number(bytesReceived));
    // The first report of a new callback has no earlier count, so the rate is the whole count
    // shifted by 7, that is, divided by 128.
    QCOMPARE(valueAfter(text, "bitrate(kbps): "), QString::number(bytesReceived >> 7));
    // This figure belongs to the recorded file and has to change with it if the file is recorded
    // anew.
    QCOMPARE(valueAfter(text, "jitter: "), QStringLiteral("0.0207"));
    QVERIFY(valueAfter(text, "packetReceived: ").toInt() > 0);
}

void TestStats::liveCall()
{
    LoopbackCall call;
    QVERIFY(call.connect(10000));
    // Waits until media flows, so that the first report already has a byte count above zero.
    QTRY_VERIFY_WITH_TIMEOUT(call.decodedFrames.load() > 5, 10000);

    StatsCollectorCallback callback(1, QStringLiteral("screen"));
    QSignalSpy spy(&callback, SIGNAL(remoteReportCompleted(QString, QString)));
    const QByteArray first = call.stats(false);
    // With the variable set to a path, the receiver's raw report is also written there, replacing
    // what the file held.
    if (!qEnvironmentVariableIsEmpty("OB_RECORD_STATS")) {
        QFile out(qEnvironmentVariable("OB_RECORD_STATS"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(first);
    }
    callback.onStatsDelivered(first);
    // Lets more media arrive between the two reports, as the second count must be higher.
    QTest::qWait(1000);
    callback.onStatsDelivered(call.stats(false));
    QCOMPARE(spy.size(), 2);
    const qint64 before = valueAfter(spy.at(0).at(1).toString(), "bytesReceived: ").toLongLong();
    const qint64 after = valueAfter(spy.at(1).at(1).toString(), "bytesReceived: ").toLongLong();
    QVERIFY2(after > before && before > 0, qPrintable(spy.at(1).at(1).toString()));
    // The expected rate comes from the two counts alone, not from the time passed, so a wait that
    // runs over a second does not upset it.
    QCOMPARE(valueAfter(spy.at(1).at(1).toString(), "bitrate(kbps): ").toLongLong(), (after - before) >> 7);

    // The sending side needs a callback of kind 0, fed from the other peer's statistics.
    StatsCollectorCallback sent(0, QStringLiteral("screen"));
    sent.onStatsDelivered(call.stats(true));
    QVERIFY2(valueAfter(sent.report(), "bytesSent: ").toLongLong() > 0, qPrintable(sent.report()));
}

QTEST_GUILESS_MAIN(TestStats)
#include "tst_stats.moc"
