// Sound in a meeting through the application root, against the receiver simulator (a real
// WebRTC peer that reports the level and strongest frequency of what it hears) and the test
// environment's sound server: the computer plays a 1 kHz tone on the speakers (the default
// sink), the microphone source gives 440 Hz. Sharing the computer's sound mutes the speakers
// when the settings ask so and gives them their state back afterwards (also when the meeting
// ends, the receiver ends the call or the client closes); the microphone chosen is the one the
// call records from, also when chosen during the call or when it goes away; a choice the sound
// layer does not take is not saved.
#include "../net/fakesettings.h"
#include "localcredentials.h"

#include <logcapture.h>

#include <app/appconfigurationmanager.h>
#include <app/localaudio.h>
#include <app/settingsmanager.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/call.h>
#include <obrtc/obrtc.h>
#include <obrtc/taskthread.h>
#include <obrtc/webrtccore.h>
#include <receiversim.h>
#include <session/client.h>
#include <session/connection.h>
#include <session/session.h>
#include <session/sourcemanager.h>
#include <soundserver.h>
#include <testfolders.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using halcyon::Client;
using halcyon::client::Connection;
using soundserver::pactl;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(41);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kSpeakers = QStringLiteral("speakers");

bool sinkMuted(const QString &sink)
{
    return soundserver::endpointBlock(QStringLiteral("sinks"), sink).contains(QStringLiteral("Mute: yes"));
}

void setSinkMuted(const QString &sink, bool muted)
{
    pactl({QStringLiteral("set-sink-mute"), sink, muted ? QStringLiteral("1") : QStringLiteral("0")});
}
} // namespace

class TestCallSound : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    LocalCredentials m_credentials;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<soundserver::Module> m_computerSound;

    Connection *connection() const { return Client::instance()->connection(); }
    obrtc::Call *call() const
    {
        const auto calls = obrtc::OBRtc::instance()->calls();
        return calls.size() == 1 ? calls.first().data() : nullptr;
    }

    bool join()
    {
        QSignalSpy joined(Client::instance(), &Client::joinedMeeting);
        Client::instance()->startConnectionProcess(QStringLiteral("Room PC"), kMeetingId);
        return joined.wait(20000) && connection()->session() && call();
    }

    // Whether the simulator's next `count` reports of what it hears (a quarter second each) all
    // have the tone, with a sound to speak of; waits for them at most 20 s.
    bool hears(int tone, int count)
    {
        const int before = m_sim->events(QStringLiteral("audio-level")).size();
        QJsonObject last;
        const bool heard = m_sim->waitFor(
            [&](const QList<QJsonObject> &) {
                const QList<QJsonObject> levels = m_sim->events(QStringLiteral("audio-level"));
                int run = 0;
                for (int i = before; i < levels.size(); ++i) {
                    last = levels.at(i);
                    const bool match = qAbs(last.value("tone").toInt() - tone) <= 8 && last.value("rms").toDouble() > 0.01;
                    run = match ? run + 1 : 0;
                    if (run >= count)
                        return true;
                }
                return false;
            },
            20000);
        if (!heard)
            qWarning() << "Waited to hear" << tone << "Hz; last heard" << last;
        return heard;
    }

    // Shares the computer's sound as the source dialog's check box and the share button do;
    // true once the call carries it, or no longer does.
    bool shareSound(bool share)
    {
        QSignalSpy added(call(), &obrtc::Call::localTrackAdded);
        QSignalSpy removed(call(), &obrtc::Call::localTrackRemoved);
        const QVariantList track{QStringLiteral("audioloopback")};
        connection()->sourceManager()->setShareAudio(share);
        connection()->setOutputEnabled(share);
        if (share != connection()->session()->outputEnabled())
            return false;
        return QTest::qWaitFor([&] { return share ? added.contains(track) : removed.contains(track); }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "needs the test environment's sound server");
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_callsound");
        QVERIFY(m_credentials.isListening());
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
                new FakeSettings({{QStringLiteral("rest/stunturnhost"), m_credentials.baseUrl()}}));
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        m_computerSound = std::make_unique<soundserver::Module>(
                QStringList{QStringLiteral("module-sine"), QStringLiteral("sink=speakers"), QStringLiteral("frequency=1000")});
        QVERIFY(!m_computerSound->id.isEmpty());

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
        Client::instance()->open();
        QVERIFY(join());
    }

    void cleanupTestCase()
    {
        Client *client = Client::instance();
        if (connection()->status() != Connection::Idle) {
            QSignalSpy closed(client, &Client::closed);
            client->close();
            QVERIFY(!closed.isEmpty() || closed.wait(10000));
        }
        m_sim.reset();
        m_computerSound.reset();
        setSinkMuted(kSpeakers, false);
    }

    void cleanup()
    {
        if (connection()->session() && connection()->session()->outputEnabled())
            shareSound(false);
        pactl({QStringLiteral("set-default-sink"), kSpeakers});
        setSinkMuted(kSpeakers, false);
        halcyon::SettingsManager::instance()->setMuteLocalAudio(true);
    }

    void sharingMutesSpeakers_data()
    {
        QTest::addColumn<bool>("muteOption");
        QTest::addColumn<bool>("mutedBefore");
        QTest::addColumn<bool>("mutedWhileSharing");
        QTest::newRow("option on") << true << false << true;
        QTest::newRow("option on, muted before") << true << true << true;
        QTest::newRow("option off") << false << false << false;
    }

    // The speakers' mute before, while and after sharing the computer's sound; what is shared
    // reaches the receiver while they are muted.
    void sharingMutesSpeakers()
    {
        QFETCH(bool, muteOption);
        QFETCH(bool, mutedBefore);
        QFETCH(bool, mutedWhileSharing);
        halcyon::SettingsManager::instance()->setMuteLocalAudio(muteOption);
        setSinkMuted(kSpeakers, mutedBefore);
        QCOMPARE(connection()->localOutputEnabled(), !mutedBefore);
        QSignalSpy told(connection(), &Connection::localOutputEnabledChanged);

        QVERIFY(shareSound(true));
        QCOMPARE(sinkMuted(kSpeakers), mutedWhileSharing);
        QCOMPARE(connection()->localOutputEnabled(), !mutedWhileSharing);
        if (mutedWhileSharing != mutedBefore)
            QVERIFY(!told.isEmpty());
        QVERIFY(hears(1000, 8));

        QVERIFY(shareSound(false));
        QCOMPARE(sinkMuted(kSpeakers), mutedBefore);
        QCOMPARE(connection()->localOutputEnabled(), !mutedBefore);
        QVERIFY(!sinkMuted(QStringLiteral("headphones")));
    }

    // The share toolbar's sound button during sharing: it unmutes and mutes the speakers; at
    // the end they are as before sharing.
    void soundButtonWhileSharing()
    {
        QVERIFY(shareSound(true));
        QVERIFY(sinkMuted(kSpeakers));
        QSignalSpy told(connection(), &Connection::localOutputEnabledChanged);
        connection()->setLocalOutputEnabled(true);
        QVERIFY(!sinkMuted(kSpeakers));
        QVERIFY(connection()->localOutputEnabled());
        QVERIFY(!told.isEmpty());
        connection()->setLocalOutputEnabled(false);
        QVERIFY(sinkMuted(kSpeakers));
        QVERIFY(hears(1000, 4));
        QVERIFY(shareSound(false));
        QVERIFY(!sinkMuted(kSpeakers));

        // The system's mixer mutes the speakers: what the button shows follows.
        told.clear();
        setSinkMuted(kSpeakers, true);
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY(!connection()->localOutputEnabled());
    }

    // The system's default speaker changes: calls follow it, and it keeps its own mute (the
    // former one's is not carried over).
    void defaultSpeakerChanges()
    {
        halcyon::LocalAudio *local = halcyon::LocalAudio::instance();
        QCOMPARE(local->outputDevice(), QStringLiteral("Speakers"));
        setSinkMuted(kSpeakers, true);
        QTRY_VERIFY(!connection()->localOutputEnabled());
        QSignalSpy told(connection(), &Connection::localOutputEnabledChanged);
        pactl({QStringLiteral("set-default-sink"), QStringLiteral("headphones")});
        QTRY_COMPARE(local->outputDevice(), QStringLiteral("Headphones"));
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY(connection()->localOutputEnabled());
        QVERIFY(!sinkMuted(QStringLiteral("headphones")));
        QVERIFY(sinkMuted(kSpeakers));

        pactl({QStringLiteral("set-default-sink"), kSpeakers});
        QTRY_COMPARE(local->outputDevice(), QStringLiteral("Speakers"));
        QVERIFY(!sinkMuted(QStringLiteral("headphones")));
        QTRY_VERIFY(!connection()->localOutputEnabled());
    }

    // The meeting ends while the computer's sound is shared: the speakers play again.
    void meetingEndsWhileSharing()
    {
        QVERIFY(shareSound(true));
        QVERIFY(sinkMuted(kSpeakers));
        Client::instance()->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
        QVERIFY(!sinkMuted(kSpeakers));
        QVERIFY(!halcyon::LocalAudio::instance()->outputMutedForSharing());
        QTRY_VERIFY_WITH_TIMEOUT(obrtc::OBRtc::instance()->calls().isEmpty(), 10000);
        QVERIFY(join());
    }

    // The receiver ends the call while the computer's sound is shared: the speakers get their
    // earlier state back.
    void receiverEndsCallWhileSharing_data()
    {
        QTest::addColumn<bool>("mutedBefore");
        QTest::newRow("playing before") << false;
        QTest::newRow("muted before") << true;
    }

    void receiverEndsCallWhileSharing()
    {
        QFETCH(bool, mutedBefore);
        setSinkMuted(kSpeakers, mutedBefore);
        QVERIFY(shareSound(true));
        QVERIFY(sinkMuted(kSpeakers));
        m_sim->command(QJsonObject{{"cmd", "hang-up"}});
        QTRY_VERIFY_WITH_TIMEOUT(obrtc::OBRtc::instance()->calls().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(connection()->status() != Connection::Connected, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!halcyon::LocalAudio::instance()->outputMutedForSharing(), 10000);
        QCOMPARE(sinkMuted(kSpeakers), mutedBefore);

        if (connection()->status() != Connection::Idle) {
            Client::instance()->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
        }
        QCOMPARE(sinkMuted(kSpeakers), mutedBefore);
        QVERIFY(join());
    }

    // The microphone chosen is what the call records, before and during the call; when it goes
    // away the call records from the default one and the user is told.
    void chosenMicrophone()
    {
        auto desk = std::make_unique<soundserver::Module>(QStringList{
                QStringLiteral("module-sine-source"), QStringLiteral("source_name=tst_desk_mic"), QStringLiteral("frequency=1500")});
        QVERIFY(!desk->id.isEmpty());
        const QString deskName = soundserver::endpointDescription(QStringLiteral("sources"), QStringLiteral("tst_desk_mic"));
        const QString micName = soundserver::endpointDescription(QStringLiteral("sources"), QStringLiteral("microphone"));
        halcyon::LocalAudio *local = halcyon::LocalAudio::instance();
        QTRY_VERIFY_WITH_TIMEOUT(local->inputDevices().contains(deskName), 10000);

        Client *client = Client::instance();
        client->setInputDevice(deskName);
        QCOMPARE(halcyon::SettingsManager::instance()->recordingDevice(), deskName);
        connection()->setInputEnabled(true);
        QVERIFY(hears(1500, 4));

        client->setInputDevice(micName);
        QVERIFY(hears(440, 4));
        client->setInputDevice(deskName);
        QVERIFY(hears(1500, 4));

        QSignalSpy lost(client, &Client::audioDeviceLost);
        desk.reset();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
        QCOMPARE(lost.first(), (QVariantList{true, deskName, micName}));
        QVERIFY(hears(440, 4));
        QCOMPARE(halcyon::SettingsManager::instance()->recordingDevice(), micName);
        connection()->setInputEnabled(false);
    }

    // A microphone or speaker the sound layer does not take leaves the saved choice and the
    // device in use as they were.
    void refusedChoiceNotSaved_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("workerBusy");
        QTest::newRow("unlisted speaker") << false << QStringLiteral("USB Headset") << false;
        QTest::newRow("unlisted microphone") << true << QStringLiteral("USB Microphone") << false;
        // The RTC layer's worker thread does not get to the switch in time.
        QTest::newRow("speaker not switched in time") << false << QStringLiteral("Headphones") << true;
    }

    void refusedChoiceNotSaved()
    {
        QFETCH(bool, input);
        QFETCH(QString, device);
        QFETCH(bool, workerBusy);
        Client *client = Client::instance();
        halcyon::LocalAudio *local = halcyon::LocalAudio::instance();
        halcyon::SettingsManager *settings = halcyon::SettingsManager::instance();
        auto current = [&] { return input ? local->inputDevice() : local->outputDevice(); };
        auto saved = [&] { return input ? settings->recordingDevice() : settings->playoutDevice(); };
        auto choose = [&](const QString &name) { input ? client->setInputDevice(name) : client->setOutputDevice(name); };
        const QString inUse = current();
        QVERIFY(!inUse.isEmpty());
        choose(inUse);
        QCOMPARE(saved(), inUse);

        // Shared with the task: it may start only after this function has returned.
        const auto release = std::make_shared<std::atomic<bool>>(false);
        if (workerBusy) {
            obrtc::WebRTCCore::instance()->workerThread()->post([release]() {
                while (!release->load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            });
        }
        LogCapture log;
        choose(device);
        *release = true;
        QCOMPARE(log.count(QStringLiteral("could not be chosen")), 1);
        QCOMPARE(log.count(QStringLiteral("did not begin in time")), workerBusy ? 1 : 0);
        QCOMPARE(saved(), inUse);
        QCOMPARE(current(), inUse);
    }

    // The client closes while the computer's sound is shared: the speakers play again.
    void closingWhileSharing()
    {
        QVERIFY(shareSound(true));
        QVERIFY(sinkMuted(kSpeakers));
        QSignalSpy closed(Client::instance(), &Client::closed);
        Client::instance()->close();
        QVERIFY(!closed.isEmpty() || closed.wait(10000));
        QVERIFY(!sinkMuted(kSpeakers));
    }
};

QTEST_MAIN(TestCallSound)
#include "tst_callsound.moc"
