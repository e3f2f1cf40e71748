// The local microphone, speaker and camera through the system state, against the test
// environment's sound server (sinks "speakers" (default) and "headphones", source "microphone")
// and a synthetic camera: choices reach the RTC layer's devices, the speaker muted for sharing
// the computer's sound gets its earlier state back, also at the start after a crash.

#include <app/audiomonitor.h>
#include <app/localaudio.h>
#include <app/localcamera.h>
#include <app/settingsmanager.h>
#include <app/systemmanager.h>
#include <obrtc/audiomanager.h>
#include <obrtc/cameramanager.h>
#include <obrtc/capturer/cameracapturemodule.h>
#include <obrtc/obrtc.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>
#include <soundserver.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::LocalAudio;
using halcyon::LocalCamera;
using halcyon::SystemManager;
using soundserver::pactl;

namespace {

bool sinkMuted(const QString &sink)
{
    return soundserver::endpointBlock(QStringLiteral("sinks"), sink).contains(QStringLiteral("Mute: yes"));
}

void setSinkMuted(const QString &sink, bool muted)
{
    pactl({QStringLiteral("set-sink-mute"), sink, muted ? QStringLiteral("1") : QStringLiteral("0")});
}

// What the per-user settings hold about a speaker muted for sharing.
QVariant mutedForSharingNote()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                       QCoreApplication::applicationName());
    return settings.value(QStringLiteral("speakerMutedForSharing"));
}

} // namespace

class TestLocalDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void choicesReachSoundLayer();
    void speakerMutedForSharing_data();
    void speakerMutedForSharing();
    void speakerChangedWhileSharing();
    void speakerLeftMutedByCrash();
    void savedSpeakerKeptAtStart();
    void camera();

private:
    QTemporaryDir m_config;
    QString m_microphone;
};

void TestLocalDevices::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "needs the test environment's sound server");
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("TestOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("LocalDevices"));
    obrtc::CameraEnumeration::setCameraListProvider([] {
        return QList<obrtc::CameraDescription>{
            {QStringLiteral("pattern"), QStringLiteral("pattern-id"), QStringLiteral("videotestsrc is-live=true")}};
    });
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    // As the client opens.
    obrtc::OBRtc::instance()->init();
    QCOMPARE(obrtc::WebRTCCore::instance()->status(), int(obrtc::WebRTCCore::Initialized));
    m_microphone = soundserver::endpointDescription(QStringLiteral("sources"), QStringLiteral("microphone"));
    QVERIFY(!m_microphone.isEmpty());
}

void TestLocalDevices::cleanup()
{
    LocalAudio::instance()->restoreOutputAfterSharing();
    for (const QString &sink : {QStringLiteral("speakers"), QStringLiteral("headphones")})
        setSinkMuted(sink, false);
    LocalAudio::instance()->setOutputDevice(QStringLiteral("Speakers"));
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")});
}

// The choices made through the system state are the devices calls use: the RTC layer's current
// devices, and the speaker's mute is the sound server's.
void TestLocalDevices::choicesReachSoundLayer()
{
    SystemManager system(nullptr, nullptr);
    obrtc::AudioManager *audio = obrtc::AudioManager::instance();
    QSignalSpy outputChanged(&system, &SystemManager::outputDeviceChanged);
    system.setOutputDevice(QStringLiteral("Headphones"));
    QCOMPARE(audio->currentOutputDevice().id(), QStringLiteral("headphones"));
    QCOMPARE(system.outputDevice(), QStringLiteral("Headphones"));
    QCOMPARE(outputChanged.size(), 1);

    LocalAudio *local = LocalAudio::instance();
    local->setOutputEnabled(false);
    QVERIFY(sinkMuted(QStringLiteral("headphones")));
    QVERIFY(!sinkMuted(QStringLiteral("speakers")));
    QVERIFY(!local->outputEnabled());
    local->setOutputEnabled(true);
    QVERIFY(!sinkMuted(QStringLiteral("headphones")));
    QVERIFY(local->outputEnabled());

    // An unknown name changes nothing.
    QVERIFY(!local->setOutputDevice(QStringLiteral("USB Headset")));
    QCOMPARE(audio->currentOutputDevice().id(), QStringLiteral("headphones"));

    // The microphone list ends with the computer's sound; the choice is what records.
    QCOMPARE(local->inputDevices(), (QStringList{m_microphone, QStringLiteral("AudioLoopBack")}));
    QVERIFY(audio->selectLoopbackInput());
    // Chosen while the computer's sound records: it records on, the microphone takes over after.
    system.setInputDevice(m_microphone);
    QCOMPARE(audio->currentInputDevice().name(), QStringLiteral("AudioLoopBack"));
    QVERIFY(audio->restoreUserInput());
    QCOMPARE(audio->currentInputDevice().id(), QStringLiteral("microphone"));
    QCOMPARE(system.inputDevice(), m_microphone);
}

void TestLocalDevices::speakerMutedForSharing_data()
{
    QTest::addColumn<bool>("mutedBefore");
    QTest::newRow("playing before") << false;
    QTest::newRow("muted before") << true;
}

// Muted while sharing, whatever it was; afterwards as it was before, also when sharing is
// asked to mute twice.
void TestLocalDevices::speakerMutedForSharing()
{
    QFETCH(bool, mutedBefore);
    LocalAudio *local = LocalAudio::instance();
    QVERIFY(local->setOutputDevice(QStringLiteral("Speakers")));
    setSinkMuted(QStringLiteral("speakers"), mutedBefore);
    QCOMPARE(local->outputEnabled(), !mutedBefore);

    local->muteOutputWhileSharing();
    QVERIFY(sinkMuted(QStringLiteral("speakers")));
    QVERIFY(!local->outputEnabled());
    // Noted on disk only when there is something to put back.
    QCOMPARE(mutedForSharingNote().toString(), mutedBefore ? QString() : QStringLiteral("speakers"));
    local->muteOutputWhileSharing();
    QVERIFY(sinkMuted(QStringLiteral("speakers")));

    QCOMPARE(local->restoreOutputAfterSharing(), !mutedBefore);
    QCOMPARE(sinkMuted(QStringLiteral("speakers")), mutedBefore);
    QVERIFY(!mutedForSharingNote().isValid());
    QVERIFY(!sinkMuted(QStringLiteral("headphones")));
    // Nothing left to put back.
    QVERIFY(!local->restoreOutputAfterSharing());
    QCOMPARE(sinkMuted(QStringLiteral("speakers")), mutedBefore);
}

// Another speaker chosen while sharing: the first gets its state back, the new one is muted
// until sharing ends.
void TestLocalDevices::speakerChangedWhileSharing()
{
    LocalAudio *local = LocalAudio::instance();
    QVERIFY(local->setOutputDevice(QStringLiteral("Speakers")));
    local->muteOutputWhileSharing();
    QVERIFY(sinkMuted(QStringLiteral("speakers")));

    QVERIFY(local->setOutputDevice(QStringLiteral("Headphones")));
    QVERIFY(!sinkMuted(QStringLiteral("speakers")));
    QVERIFY(sinkMuted(QStringLiteral("headphones")));
    QCOMPARE(mutedForSharingNote().toString(), QStringLiteral("headphones"));

    QVERIFY(local->restoreOutputAfterSharing());
    QVERIFY(!sinkMuted(QStringLiteral("headphones")));
    QVERIFY(!sinkMuted(QStringLiteral("speakers")));
}

// A client that crashed while the speakers were muted for sharing: the next start unmutes them.
void TestLocalDevices::speakerLeftMutedByCrash()
{
    QProcess child;
    child.start(QStringLiteral(OB_BINARY_DIR "/tests/bin/sound_sharing_child"),
                {QCoreApplication::organizationName(), QCoreApplication::applicationName()});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("muted"));
    QVERIFY(sinkMuted(QStringLiteral("speakers")));
    QCOMPARE(mutedForSharingNote().toString(), QStringLiteral("speakers"));

    // The next start.
    halcyon::SettingsManager::instance()->setPlayoutDevice(QStringLiteral("Speakers"));
    SystemManager system(nullptr, nullptr);
    system.initDevices();
    QVERIFY(!sinkMuted(QStringLiteral("speakers")));
    QVERIFY(!mutedForSharingNote().isValid());

    // A speaker the user muted is not touched at start.
    setSinkMuted(QStringLiteral("speakers"), true);
    SystemManager again(nullptr, nullptr);
    again.initDevices();
    QVERIFY(sinkMuted(QStringLiteral("speakers")));
}

// The speaker saved as the choice is the one used after the start, also when the system's
// default is another; later changes of the default are followed.
void TestLocalDevices::savedSpeakerKeptAtStart()
{
    halcyon::SettingsManager::instance()->setPlayoutDevice(QStringLiteral("Headphones"));
    SystemManager system(nullptr, halcyon::AudioMonitorFactory::create());
    QSignalSpy defaultChanged(&system, &SystemManager::defaultOutputDeviceChanged);
    system.initDevices();
    QCOMPARE(system.outputDevice(), QStringLiteral("Headphones"));
    QCOMPARE(obrtc::AudioManager::instance()->currentOutputDevice().id(), QStringLiteral("headphones"));
    QCOMPARE(defaultChanged.size(), 0);

    pactl({QStringLiteral("set-default-sink"), QStringLiteral("headphones")});
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")});
    QTRY_COMPARE(defaultChanged.size(), 2);
    QCOMPARE(defaultChanged.last().first().toString(), QStringLiteral("speakers"));
}

// The camera through the system state: switches only to a camera there is, runs while enabled.
void TestLocalDevices::camera()
{
    SystemManager system(nullptr, nullptr);
    QCOMPARE(system.cameraDevices(), QStringList{QStringLiteral("Camera")});
    QCOMPARE(system.cameraDevice(), QStringLiteral("Camera"));
    QSignalSpy changed(&system, &SystemManager::cameraDeviceChanged);
    system.setCameraDevice(QStringLiteral("No such camera"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Change to the same camera Device. Do nothing")));
    system.setCameraDevice(QStringLiteral("Camera"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(system.cameraDevice(), QStringLiteral("Camera"));

    obrtc::CameraManager *cameras = obrtc::CameraManager::instance();
    QVERIFY(!cameras->isRunning());
    system.enableCamera(true);
    QVERIFY(cameras->isRunning());
    system.enableCamera(false);
    QVERIFY(!cameras->isRunning());
}

QTEST_MAIN(TestLocalDevices)
#include "tst_localdevices.moc"
