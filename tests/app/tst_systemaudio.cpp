// The audio endpoint monitor and the system state's device lists against the test
// environment's PulseAudio (sinks "speakers" (default) and "headphones").

#include <app/appconfigurationmanager.h>
#include <app/audiomonitor.h>
#include <app/localaudio.h>
#include <net/networkstate/monitor.h>
#include <app/nativeeventfilter.h>
#include <app/settingsmanager.h>
#include <soundserver.h>
#include <app/systemmanager.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using halcyon::AudioMonitor;
using halcyon::SystemManager;

namespace {
using soundserver::pactl;

// The last report of a spy on audioChanged as (volume, muted).
QPair<float, bool> lastLevel(const QSignalSpy &spy)
{
    const QList<QVariant> last = spy.last();
    return {last.at(0).toFloat(), last.at(1).toBool()};
}
} // namespace

// The first test drives an AudioMonitor on its own; the others go through a SystemManager. All of
// them share one sound server and the singletons, so cleanup() puts the sinks back after every
// test and each data row saves its own speaker first.
class TestSystemAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void defaultSinkVolumeAndMute();
    void outputListFollowsDevices();
    void savedSpeakerReconciled_data();
    void savedSpeakerReconciled();
    void addresses();

private:
    QTemporaryDir m_config;
};

void TestSystemAudio::initTestCase()
{
    // When this fails, Qt Test runs none of the tests, so their pactl calls do not touch some
    // other sound server.
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "needs the test environment's sound server");
    QVERIFY(m_config.isValid());
    // Set before anything opens the settings, because the store's path is built from this folder
    // and the two names below.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QCoreApplication::setOrganizationName("Test Org");
    QCoreApplication::setApplicationName("System Audio");
    // The device lists are the RTC layer's, which the client starts when it opens.
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    obrtc::OBRtc::instance()->init();
}

void TestSystemAudio::cleanup()
{
    // Runs after each test and data row, failed ones too. The next test relies on both sinks being
    // at 100% and unmuted: 30% or 45% is a change to report only from a different level.
    pactl({"set-default-sink", "speakers"});
    for (const char *sink : {"speakers", "headphones"}) {
        pactl({"set-sink-volume", sink, "100%"});
        pactl({"set-sink-mute", sink, "0"});
    }
}

void TestSystemAudio::defaultSinkVolumeAndMute()
{
    std::unique_ptr<AudioMonitor> monitor(halcyon::AudioMonitorFactory::create());
    QSignalSpy device(monitor.get(), &AudioMonitor::defaultOutputDeviceChanged);
    QSignalSpy level(monitor.get(), &AudioMonitor::audioChanged);
    QCOMPARE(monitor->start(), 0);
    QCOMPARE(monitor->attachDefaultDevice(), 0);
    // Compared without waiting: the first device report is due by the time attachDefaultDevice()
    // returns.
    QCOMPARE(device.count(), 1);
    QCOMPARE(device.last().at(0).toString(), QStringLiteral("speakers"));
    QCOMPARE(monitor->defaultDeviceId(), QStringLiteral("speakers"));

    pactl({"set-sink-volume", "@DEFAULT_SINK@", "30%"});
    // One change may bring several reports, so the test waits for at least one and judges the
    // last.
    QTRY_VERIFY(level.count() >= 1);
    QCOMPARE(lastLevel(level).first, 0.3f);
    QCOMPARE(lastLevel(level).second, false);
    pactl({"set-sink-mute", "@DEFAULT_SINK@", "1"});
    QTRY_VERIFY(lastLevel(level).second);

    // A change of the default sink is reported, and volume reports follow the new default.
    pactl({"set-default-sink", "headphones"});
    QTRY_COMPARE(device.count(), 2);
    QCOMPARE(device.last().at(0).toString(), QStringLiteral("headphones"));
    QTRY_COMPARE(monitor->defaultDeviceId(), QStringLiteral("headphones"));
    level.clear();
    // Changed first so that a wrong report would show: it could end the wait below with (0.55,
    // false) instead of (0.45, false).
    pactl({"set-sink-volume", "speakers", "55%"}); // no longer the default: not reported
    pactl({"set-sink-volume", "headphones", "45%"});
    QTRY_VERIFY(level.count() >= 1);
    // Pairs are compared with ==, so the volume has to be exactly 0.45f; a single float, as above,
    // gets a fuzzy compare.
    QCOMPARE(lastLevel(level), qMakePair(0.45f, false));

    // Detached: nothing more about volumes.
    monitor->detachDefaultDevice();
    QVERIFY(monitor->defaultDeviceId().isEmpty());
    level.clear();
    pactl({"set-sink-volume", "headphones", "20%"});
    // The absence of a report cannot be waited for, so the event loop runs for 300 ms to let a
    // late one arrive.
    QTest::qWait(300);
    QCOMPARE(level.count(), 0);
}

void TestSystemAudio::outputListFollowsDevices()
{
    // The watchers listen once there is a window to register.
    QWindow window;
    window.create();
    SystemManager system(new halcyon::NativeEventFilterLinux(), halcyon::AudioMonitorFactory::create());
    system.initDevices();
    const QStringList before = system.outputDevices();
    // The lists show device descriptions, not the sink names that pactl takes.
    QCOMPARE(before, (QStringList{"Speakers", "Headphones"}));
    QVERIFY(system.inputDevices().isEmpty()); // only followed where calls are made
    QSignalSpy changed(&system, &SystemManager::outputDevicesChanged);

    const QString module = pactl({"load-module", "module-null-sink", "sink_name=ob_extra",
                                  "sink_properties=device.description=Extra"});
    QVERIFY(!module.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(system.outputDevices().contains("Extra"), 10000);
    // Two outputs become three: the monitor source that a null sink brings along is not an output.
    QCOMPARE(system.outputDevices().size(), before.size() + 1);
    QVERIFY(changed.count() >= 1);

    pactl({"unload-module", module});
    QTRY_COMPARE_WITH_TIMEOUT(system.outputDevices(), before, 10000);
}

void TestSystemAudio::savedSpeakerReconciled_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none saved") << "" << "Speakers";
    QTest::newRow("saved present") << "Headphones" << "Headphones";
    // Neither sink has this description, so the default takes its place, in the saved setting too.
    QTest::newRow("saved gone") << "USB Headset" << "Speakers";
}

void TestSystemAudio::savedSpeakerReconciled()
{
    QFETCH(QString, saved);
    QFETCH(QString, expected);
    halcyon::SettingsManager::instance()->setPlayoutDevice(saved);
    SystemManager system(nullptr, nullptr);
    QSignalSpy output(&system, &SystemManager::outputDeviceChanged);
    system.initDevices();
    QCOMPARE(halcyon::SettingsManager::instance()->playoutDevice(), expected);
    QCOMPARE(system.outputDevice(), expected);
    // One signal for every row, also when the saved device is kept.
    QCOMPARE(output.count(), 1);
}

void TestSystemAudio::addresses()
{
    // The network monitor, as the program installs it.
    SystemManager::setNetworkStateMaker([](QObject *parent) -> halcyon::NetworkStateSource * {
        halcyon::AppConfigurationManager *config = halcyon::AppConfigurationManager::instance();
        return new networkstate::Monitor(config->internetCheckUrl(), config->internetCheckInterval(),
                                         config->apCheckUrl(), parent);
    });
    SystemManager system(nullptr, nullptr);
    QVERIFY(!system.online());
    QSignalSpy ip(&system, &SystemManager::ipChanged);
    system.startNetworkMonitor();
    // One report is due before startNetworkMonitor() returns, even where there is no usable
    // address and ip() is empty.
    QCOMPARE(ip.count(), 1);
    // Worked out from this machine's interfaces, so the test is not tied to one host: with
    // loopback alone the list is empty and the system stays offline.
    const QList<QHostAddress> usable = SystemManager::usableAddresses(QNetworkInterface::allInterfaces());
    QCOMPARE(system.ip(), usable.isEmpty() ? QString() : usable.first().toString());
    for (const QHostAddress &address : usable)
        QVERIFY(address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback());
    // Online follows the network monitor, which sees a link with an address (and a route).
    QTRY_COMPARE(system.online(), !usable.isEmpty());

    QSignalSpy name(&system, &SystemManager::nameChanged);
    system.setName("meeting-pc");
    system.setName("meeting-pc");
    QCOMPARE(name.count(), 1);
    QCOMPARE(system.name(), QHostInfo::localHostName());
}

// QTEST_MAIN creates a GUI application when Qt GUI is linked in, which the QWindow above needs.
QTEST_MAIN(TestSystemAudio)
#include "tst_systemaudio.moc"
