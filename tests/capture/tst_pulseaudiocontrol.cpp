// Volume and mute of the test sound server's sinks, as the server itself reports them.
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
};

QTEST_GUILESS_MAIN(TestPulseAudioControl)
#include "tst_pulseaudiocontrol.moc"
