// Volume and mute of the test sound server's sinks, as the server itself reports them, and the
// fixed latency of its sources.
#include <platform/audio/pulseaudiocontrol.h>
#include <soundserver.h>

#include <QProcess>
#include <QtTest>

namespace {
QString sinkBlock(const QString &sink) { return soundserver::endpointBlock(QStringLiteral("sinks"), sink); }
} // namespace

class TestPulseAudioControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void volumeAndMute()
    {
        platform::PulseAudioControl control;
        QVERIFY(control.isConnected());
        QVERIFY(control.setSinkVolume("headphones", 0.5f));
        QVERIFY(sinkBlock("headphones").contains(" 50% "));
        QCOMPARE(control.sinkVolume("headphones"), 0.5f);

        QVERIFY(control.setSinkMute("headphones", true));
        QVERIFY(sinkBlock("headphones").contains("Mute: yes"));
        QVERIFY(control.sinkMute("headphones"));
        QVERIFY(control.setSinkMute("headphones", false));
        QVERIFY(control.setSinkVolume("headphones", 1.0f));
        QVERIFY(sinkBlock("headphones").contains("Mute: no"));

        QCOMPARE(control.monitorOf("headphones"), QString("headphones.monitor"));
        QVERIFY(!control.setSinkVolume("no-such-sink", 0.5f));
        QCOMPARE(control.sinkVolume("no-such-sink"), -1.0f);
    }

    // Only a source that cannot lower its latency for its recorders reports one: the sine
    // source hands over two seconds at a time, a sink's monitor follows what is asked.
    void sourceFixedLatency_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<quint64>("latencyUs");
        QTest::newRow("sine source") << QStringLiteral("microphone") << quint64(2000000);
        QTest::newRow("monitor") << QStringLiteral("speakers.monitor") << quint64(0);
        QTest::newRow("unknown") << QStringLiteral("no-such-source") << quint64(0);
    }

    void sourceFixedLatency()
    {
        QFETCH(QString, source);
        QFETCH(quint64, latencyUs);
        platform::PulseAudioControl control;
        QVERIFY(control.isConnected());
        QCOMPARE(control.sourceFixedLatencyUs(source), latencyUs);
    }
};

QTEST_GUILESS_MAIN(TestPulseAudioControl)
#include "tst_pulseaudiocontrol.moc"
