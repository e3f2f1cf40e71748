// Joining and presenting through the application root against the receiver simulator (a real
// WebRTC peer on loopback): the time from the meeting ID to Connected, and from the request to
// present the screen to the simulator's first decoded picture. Run inside tools/test-env.sh.
#include <fakesettings.h>
#include <localcredentials.h>

#include <app/appconfigurationmanager.h>
#include <app/globals.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <session/session.h>

#include <obrtc/call.h>
#include <obrtc/obrtc.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <testfolders.h>
#include <obrtc/webrtccore.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

using halcyon::Client;
using halcyon::client::Connection;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(36);
// Derived from the address handed to the simulator below, so changing the address changes the ID
// with it.
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

// Takes the list by value, so sorting leaves the caller's order alone. The median is the element
// at size / 2 with no averaging: of 10 values it is the sixth smallest, of 2 the larger.
void report(const char *what, QList<qint64> values)
{
    if (values.isEmpty()) {
        std::printf("%-36s no result\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%-36s median %5lld ms   min %5lld ms   max %5lld ms   (%lld runs)\n", what,
                static_cast<long long>(values.at(values.size() / 2)), static_cast<long long>(values.first()),
                static_cast<long long>(values.last()), static_cast<long long>(values.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application object exists, since its constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is no number, which qMax raises to 1: such an argument runs one
    // round, not the default ten.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    testsupport::useTestFolders(dir.path(), "SessionBench", "bench_session");
    LocalCredentials credentials;
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
            new FakeSettings({{QStringLiteral("rest/stunturnhost"), credentials.baseUrl()}}));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    // The application's log set up first, then silenced: only the figures are printed.
    halcyon::Globals::instance();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
    ReceiverSim sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }

    Client *client = Client::instance();
    Connection *connection = client->connection();
    // Video tracks from the captured sources, as the program installs them.
    obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
    client->open();
    QList<qint64> joins;
    QList<qint64> presents;
    for (int round = 0; round < rounds; ++round) {
        // wait() counts only signals that arrive while it runs, so the timing relies on
        // joinedMeeting coming from the event loop, not from inside startConnectionProcess.
        QSignalSpy joined(client, &Client::joinedMeeting);
        QElapsedTimer clock;
        clock.start();
        client->startConnectionProcess(QStringLiteral("Room PC"), kMeetingId);
        if (!joined.wait(20000)) {
            std::fprintf(stderr, "round %d: no join\n", round + 1);
            // The rounds already timed are still reported, but the shorter list makes the exit
            // code 1.
            break;
        }
        joins << clock.elapsed();

        // Two presentations a meeting: the first call's and a later one's.
        for (int p = 0; p < 2; ++p) {
            // Events accumulate over the whole run, so the count before the request is also the
            // index of the next one: with 3 already there, the wait is for 4 and the new one is
            // value(3).
            const int frames = sim.events("video-frame").size();
            QSignalSpy removed(obrtc::OBRtc::instance()->calls().value(0).data(), &obrtc::Call::localTrackRemoved);
            // Wall clock rather than an elapsed timer, because the end point is the simulator's
            // own stamp in seconds: a start of 5000 ms and a stamp of 5.25 give 250 ms.
            const qint64 start = QDateTime::currentMSecsSinceEpoch();
            connection->startPresent();
            if (!sim.waitForEvents("video-frame", frames + 1, 15000)) {
                std::fprintf(stderr, "round %d: no picture\n", round + 1);
                // Ends only this meeting's presentations; the meeting is still left below and the
                // next round runs.
                break;
            }
            presents << qRound64(sim.events("video-frame").value(frames).value("wall").toDouble() * 1000) - start;
            connection->stopPresent();
            // Checks the spy's list instead of calling wait(), so a removal signalled during
            // stopPresent counts too. A timeout is reported without ending the round.
            if (!QTest::qWaitFor([&] { return !removed.isEmpty(); }, 10000))
                std::fprintf(stderr, "round %d: the screen track stayed\n", round + 1);
        }

        client->disconnectFromMeeting();
        // The next round's join must start from an idle connection, or its time would include the
        // rest of this departure.
        if (!QTest::qWaitFor([&] { return connection->status() == Connection::Idle; }, 10000)) {
            std::fprintf(stderr, "round %d: no way out of the meeting\n", round + 1);
            break;
        }
    }
    std::printf("Joining and presenting against the receiver simulator on loopback:\n");
    report("meeting ID to Connected", joins);
    report("startPresent to first decoded picture", presents);
    std::fflush(stdout);
    QSignalSpy closed(client, &Client::closed);
    client->close();
    if (connection->status() != Connection::Idle)
        closed.wait(10000);
    // Only joins decide the exit code; missing pictures show up in the printed run count and on
    // stderr.
    return joins.size() == rounds ? 0 : 1;
}
