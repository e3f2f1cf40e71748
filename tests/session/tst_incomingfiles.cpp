// Files the receiver offers over the call (the receiver simulator as the WebRTC peer) land in the
// media folder, here a small tmpfs of the test's own, only while they leave its file system the
// free-space margin and keep the meeting within its limit of received bytes. A file there is no
// room for is refused with the file messages: "reject-file" at the offer when nothing fits at
// all, "cancel-receive-file" once its first chunk has told its size, or while it is written when
// the free space runs short. A refused file leaves nothing behind.
#include "../net/testsupport.h"

#include <session/connection.h>
#include <app/globals.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <app/settingsmanager.h>
#include <obrtc/call.h>
#include <obrtc/datachannelmanager.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>
#include <testfolders.h>
#include <session/lobbysession.h>
#include <session/webrtcsession.h>

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::LobbySession;
using halcyon::LocalClientMessenger;
using halcyon::WebRTCSession;
using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(40);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
constexpr qint64 kMiB = 1024 * 1024;
// The media folder's file system, and the margin the test asks for on it.
constexpr qint64 kDiskSize = 12 * kMiB;
constexpr qint64 kMargin = 1 * kMiB;

enum Outcome { Received, RefusedAtOffer, RefusedWhenSized };

QList<QJsonObject> withSubjectAndFile(const ReceiverSim &sim, const QString &subject, const QUuid &fileId)
{
    QList<QJsonObject> found;
    for (const QJsonObject &m : sim.messages()) {
        if (m.value("subject").toString() == subject && QUuid(m.value("fileId").toString()) == fileId)
            found << m;
    }
    return found;
}
} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestIncomingFiles : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_media;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<Connection> m_connection;
    // Bytes of the files received whole so far: the meeting's limit counts them.
    qint64 m_received = 0;

    WebRTCSession *session() const { return qobject_cast<WebRTCSession *>(m_connection->session()); }

    // Leaves about free bytes of the media folder's file system unused, with a filler file.
    bool leaveFree(qint64 free)
    {
        QFile::remove(m_media + "/filler");
        QStorageInfo disk(m_media);
        disk.refresh();
        const qint64 fill = disk.bytesAvailable() - free;
        if (fill <= 0)
            return fill == 0;
        QFile filler(m_media + "/filler");
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(64 * 1024, 'f');
        for (qint64 left = fill; left > 0; left -= block.size()) {
            if (filler.write(block.constData(), qMin<qint64>(left, block.size())) <= 0)
                return false;
        }
        return filler.flush();
    }

    // Whether the simulator has recorded event ("file-sent": the whole file sent) for the file.
    bool recorded(const QString &event, const QUuid &fileId) const
    {
        for (const QJsonObject &entry : m_sim->events(event)) {
            if (QUuid(entry.value("fileId").toString()) == fileId)
                return true;
        }
        return false;
    }
    bool sent(const QUuid &fileId) const { return recorded("file-sent", fileId); }

    // Whether a frame sent behind everything the simulator has sent so far has been handled:
    // the channel is ordered, so every earlier frame has been too.
    bool channelDrained()
    {
        const QList<QSharedPointer<obrtc::Call>> calls = obrtc::OBRtc::instance()->calls();
        if (calls.size() != 1)
            return false;
        QSignalSpy frames(calls.first().data(), &obrtc::Call::dataChannelRawData);
        const QByteArray marker = QByteArray::fromHex("efbead7e") + QUuid::createUuid().toRfc4122();
        m_sim->command(QJsonObject{{"cmd", "dc-raw"}, {"hex", QString::fromLatin1(marker.toHex())}});
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &frame : std::as_const(frames)) {
                    if (frame.at(0).toByteArray() == marker)
                        return true;
                }
                return false;
            },
            15000);
    }

    QStringList receivedFiles() const
    {
        QStringList files = QDir(m_media).entryList(QDir::Files);
        files.removeAll("filler");
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_incomingfiles");
        m_media = halcyon::Globals::instance()->mediaDir().absolutePath();
        QVERIFY(QDir(m_media).exists());
        QVERIFY(nettest::mountTmpfs(m_media, kDiskSize));
        halcyon::SettingsManager::instance()->setName("Room PC");
        LocalClientMessenger::clearReceiverCertificatePins();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::OBRtc::instance()->init();
        obrtc::DataChannelManager::setFreeSpaceMargin(kMargin);

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

        m_connection = std::make_unique<Connection>();
        m_connection->connectWithID(kMeetingId);
        QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Connected, 20000);
        QVERIFY(session() && session()->hasCall());
        QVERIFY(m_sim->waitForEvents("dc-open", 1, 10000));
    }

    void cleanupTestCase()
    {
        obrtc::DataChannelManager::setFreeSpaceMargin(obrtc::DataChannelManager::DefaultFreeSpaceMargin);
        obrtc::DataChannelManager::setMeetingReceiveLimit(obrtc::DataChannelManager::DefaultMeetingReceiveLimit);
        if (m_connection) {
            m_connection->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Idle, 10000);
        }
        m_connection.reset();
        m_sim.reset();
    }

    void init()
    {
        for (const QString &name : receivedFiles())
            QFile::remove(m_media + '/' + name);
    }

    void offeredFiles_data()
    {
        QTest::addColumn<qint64>("free");
        // What the meeting may still receive; -1: no lower limit than the default.
        QTest::addColumn<qint64>("limitLeft");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("error");

        const int none = obrtc::Call::NoError;
        const int disk = obrtc::Call::DiskSpaceError;
        const int limit = obrtc::Call::MeetingLimitError;
        QTest::newRow("fits") << 6 * kMiB << qint64(-1) << 2 * kMiB << Received << none;
        QTest::newRow("larger than the free space") << 6 * kMiB << qint64(-1) << 9 * kMiB << RefusedWhenSized << disk;
        QTest::newRow("would leave less than the margin") << 6 * kMiB << qint64(-1) << 5 * kMiB + kMiB / 2
                                                          << RefusedWhenSized << disk;
        QTest::newRow("less than the margin free at the offer") << kMiB / 2 << qint64(-1) << 100 * qint64(1024)
                                                                << RefusedAtOffer << disk;
        QTest::newRow("beyond the meeting's limit") << 6 * kMiB << kMiB << 2 * kMiB << RefusedWhenSized << limit;
        QTest::newRow("meeting's limit reached at the offer") << 6 * kMiB << qint64(0) << 100 * qint64(1024)
                                                              << RefusedAtOffer << limit;
        QTest::newRow("within the meeting's limit") << 6 * kMiB << 2 * kMiB << 2 * kMiB << Received << none;
    }

    void offeredFiles()
    {
        QFETCH(qint64, free);
        QFETCH(qint64, limitLeft);
        QFETCH(qint64, size);
        QFETCH(Outcome, outcome);
        QFETCH(int, error);
        QVERIFY(leaveFree(free));
        obrtc::DataChannelManager::setMeetingReceiveLimit(
            limitLeft < 0 ? obrtc::DataChannelManager::DefaultMeetingReceiveLimit : m_received + limitLeft);
        auto restore = qScopeGuard([] {
            obrtc::DataChannelManager::setMeetingReceiveLimit(obrtc::DataChannelManager::DefaultMeetingReceiveLimit);
        });

        QSignalSpy completed(session(), &WebRTCSession::receiveFileCompleted);
        QSignalSpy canceled(session(), &WebRTCSession::receiveFileCanceled);
        QSignalSpy errors(session(), &WebRTCSession::dataChannelError);
        const QUuid fileId = QUuid::createUuid();
        m_sim->command(QJsonObject{{"cmd", "offer-file"}, {"name", "slides.pdf"}, {"size", size},
                                   {"fileId", fileId.toString(QUuid::WithoutBraces)}});

        switch (outcome) {
        case Received: {
            QVERIFY(completed.wait(30000));
            QCOMPARE(completed.first().first().toUuid(), fileId);
            const QStringList files = receivedFiles();
            QCOMPARE(files.size(), 1);
            QCOMPARE(QFileInfo(m_media + '/' + files.first()).size(), size);
            QVERIFY(errors.isEmpty());
            m_received += size;
            break;
        }
        case RefusedAtOffer:
            // Refused outright: nothing is accepted, the sender is told at once.
            QTRY_COMPARE_WITH_TIMEOUT(withSubjectAndFile(*m_sim, "reject-file", fileId).size(), 1, 15000);
            QVERIFY(withSubjectAndFile(*m_sim, "accept-file", fileId).isEmpty());
            QTRY_COMPARE(errors.size(), 1);
            break;
        case RefusedWhenSized:
            // Accepted (the offer carries no size), then refused as its first chunk tells it.
            QVERIFY(canceled.wait(30000));
            QCOMPARE(canceled.first().first().toUuid(), fileId);
            QCOMPARE(withSubjectAndFile(*m_sim, "accept-file", fileId).size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(withSubjectAndFile(*m_sim, "cancel-receive-file", fileId).size(), 1, 15000);
            QTRY_COMPARE(errors.size(), 1);
            break;
        }
        if (outcome == RefusedWhenSized) {
            // The rest of the file, sent all the same, is dropped: nothing lands, nothing completes.
            QTRY_VERIFY_WITH_TIMEOUT(sent(fileId), 30000);
            QVERIFY(channelDrained());
        }
        if (outcome != Received) {
            QCOMPARE(int(errors.first().first().value<halcyon::CallDataChannelError>()), error);
            QVERIFY(completed.isEmpty());
            QCOMPARE(receivedFiles(), QStringList());
        }
    }

    // Another program fills the disk while a file is being written: the file is ended as the
    // free space runs short of what it still needs and the margin, before the disk is full; its
    // partial file goes and the sender is told.
    void freeSpaceRunsShortWhileWritten()
    {
        QVERIFY(leaveFree(6 * kMiB));
        QSignalSpy completed(session(), &WebRTCSession::receiveFileCompleted);
        QSignalSpy canceled(session(), &WebRTCSession::receiveFileCanceled);
        QSignalSpy errors(session(), &WebRTCSession::dataChannelError);
        const QUuid fileId = QUuid::createUuid();
        m_sim->command(QJsonObject{{"cmd", "offer-file"}, {"name", "video.mp4"}, {"size", 4 * kMiB},
                                   {"fileId", fileId.toString(QUuid::WithoutBraces)}, {"pauseAfter", 2 * kMiB}});
        QTRY_VERIFY_WITH_TIMEOUT(recorded("file-paused", fileId), 30000);
        QVERIFY(channelDrained());
        QVERIFY(canceled.isEmpty());
        QCOMPARE(receivedFiles().size(), 1);

        // Half a MiB more than the margin is left; the file still needs two.
        QVERIFY(leaveFree(kMiB + kMiB / 2));
        m_sim->command(QJsonObject{{"cmd", "resume-file"}, {"fileId", fileId.toString(QUuid::WithoutBraces)}});
        QVERIFY(canceled.wait(30000));
        QCOMPARE(canceled.first().first().toUuid(), fileId);
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(int(errors.first().first().value<halcyon::CallDataChannelError>()), int(obrtc::Call::DiskSpaceError));
        QTRY_COMPARE_WITH_TIMEOUT(withSubjectAndFile(*m_sim, "cancel-receive-file", fileId).size(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(sent(fileId), 30000);
        QVERIFY(channelDrained());
        QVERIFY(completed.isEmpty());
        QCOMPARE(receivedFiles(), QStringList());
    }

    // The limit is the meeting's, not the call's: a call set up again in the meeting (here a
    // lobby session's, whose calls come and go with the split view) goes on counting the files
    // its earlier calls received.
    void limitCountsTheMeetingsEarlierCalls()
    {
        QVERIFY(leaveFree(6 * kMiB));
        obrtc::DataChannelManager::setMeetingReceiveLimit(kMiB + kMiB / 2);
        auto restore = qScopeGuard([] {
            obrtc::DataChannelManager::setMeetingReceiveLimit(obrtc::DataChannelManager::DefaultMeetingReceiveLimit);
        });
        LobbySession lobby(QJsonObject{{"uid", "{5b1f0c2e-9d3a-4e7b-8c6d-1a2b3c4d5e6f}"}, {"name", "Room PC"},
                                       {"deviceType", "lobby"}, {"admin-receiver", "admin-receiver"}});
        lobby.setCallInitiator(true);
        QSignalSpy completed(&lobby, &WebRTCSession::receiveFileCompleted);
        QSignalSpy canceled(&lobby, &WebRTCSession::receiveFileCanceled);
        QSignalSpy errors(&lobby, &WebRTCSession::dataChannelError);
        const auto callUp = [&] {
            const int opened = m_sim->events("dc-open").size();
            lobby.setSplitView(true);
            return lobby.hasCall() && m_sim->waitForEvents("dc-open", opened + 1, 20000);
        };
        const auto offer = [&](const QUuid &fileId) {
            m_sim->command(QJsonObject{{"cmd", "offer-file"}, {"name", "handout.pdf"}, {"size", kMiB},
                                       {"fileId", fileId.toString(QUuid::WithoutBraces)}});
        };

        // The first call receives a file of 1 MiB.
        QVERIFY(callUp());
        const QUuid first = QUuid::createUuid();
        offer(first);
        QVERIFY(completed.wait(30000));
        QCOMPARE(completed.first().first().toUuid(), first);
        const QPointer<obrtc::Call> firstCall = lobby.getCall().data();
        lobby.setSplitView(false);
        QTRY_VERIFY_WITH_TIMEOUT(!lobby.hasCall(), 15000);

        // The next call of the meeting: another MiB would take the meeting beyond its limit.
        QVERIFY(callUp());
        QVERIFY(lobby.getCall().data() != firstCall);
        const QUuid second = QUuid::createUuid();
        offer(second);
        QVERIFY(canceled.wait(30000));
        QCOMPARE(canceled.first().first().toUuid(), second);
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(int(errors.first().first().value<halcyon::CallDataChannelError>()), int(obrtc::Call::MeetingLimitError));
        QTRY_COMPARE_WITH_TIMEOUT(withSubjectAndFile(*m_sim, "cancel-receive-file", second).size(), 1, 15000);
        QCOMPARE(completed.size(), 1);
        lobby.setSplitView(false);
        QTRY_VERIFY_WITH_TIMEOUT(!lobby.hasCall(), 15000);
    }
};

int main(int argc, char **argv)
{
    // Mounts of the test's own (the tmpfs), made before any thread starts.
    if (!nettest::privateMounts())
        return 1;
    QGuiApplication app(argc, argv);
    TestIncomingFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_incomingfiles.moc"
