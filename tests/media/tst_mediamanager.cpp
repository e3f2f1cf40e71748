// Shared media over a real call: the client joins the receiver simulator, which keeps the
// meeting's media list as a receiver does and is a WebRTC peer (aiortc). Files are uploaded and
// downloaded over the data channel, links are shared, the playback commands reach the receiver,
// and only the receiver is obeyed.
#include <logcapture.h>

#include <session/connection.h>
#include <app/globals.h>
#include <app/peername.h>
#include <messaging/localclientmessenger.h>
#include <media/mediamanager.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsmodel.h>
#include <media/meetingmedia.h>
#include <obrtc/obrtc.h>
#include <receiversim.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/webrtccore.h>
#include <session/webrtcsession.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::WebRTCSession;
using halcyon::client::Connection;
using halcyon::client::Meeting;
using namespace halcyon::media;

namespace {
// The simulator listens on this address and the client is given nothing but the meeting ID derived
// from it, so the two must stay tied: an ID made from another address would send the client
// elsewhere.
const QString kAddress = ReceiverSim::loopbackAddress(138);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

// Repeatable data: the fixed seed gives the same bytes on each run. The buffer starts
// uninitialized and is filled in whole 32-bit words, so size must be a multiple of 4; 20 MiB is
// 5,242,880 words. The cast to int also limits size to less than 2 GiB.
QByteArray randomBytes(qint64 size)
{
    QByteArray data(int(size), Qt::Uninitialized);
    QRandomGenerator generator(38);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), int(size / 4));
    return data;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and the cases here build on one
// another: one connection and one simulator serve them all, and the simulator's record of messages
// grows through the run. uploadFile() must come first, as it expects exactly one addMedia in that
// record, and it leaves the ready video that receiverErrorsAndForgeries() needs. cancelUpload()
// expects the one removeMedia that linkAndCommands() sent. Moving or inserting a case can
// therefore upset the counts of another.
class TestMediaManager : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<Connection> m_connection;
    // Set by the last line of uploadFile(), so it stays empty when that case fails early, and
    // receiverErrorsAndForgeries() then stops at its first check.
    QString m_readyVideoId;

    MediaManager *manager() const { return qobject_cast<MediaManager *>(m_connection->meeting()->mediaList()); }
    WebRTCSession *session() const { return qobject_cast<WebRTCSession *>(m_connection->session()); }

    // Filters the simulator's whole record, so the result includes messages of earlier cases. A
    // case that follows others with the same subject compares with a count taken before, or looks
    // at the last entry.
    QList<QJsonObject> sent(const QString &subject) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &m : m_sim->messages())
            if (m.value("subject").toString() == subject)
                found << m;
        return found;
    }

    // Returns the full path below share/, or an empty string if the file could not be opened or
    // was written short. A file of the same name is replaced.
    QString writeFile(const QString &name, const QByteArray &data)
    {
        const QString path = QDir(m_dir.path()).filePath("share/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return {};
        return path;
    }

    // The receiver's list, sent now: once it has arrived, everything sent before it was handled.
    bool listRoundTrip()
    {
        QSignalSpy listed(manager(), &MediaManager::listChanged);
        m_sim->command(QJsonObject{{"cmd", "media-list"}});
        return listed.wait(10000);
    }

    // What the receiver sends, as it sends it; "from" names the sender.
    void push(const QJsonObject &message) { m_sim->command(QJsonObject{{"cmd", "send"}, {"json", message}}); }

private slots:
    // Sets up the process-wide state first and connects last, because the connection depends on
    // it: the name, for one, is expected back from the manager. If a check here fails, Qt Test
    // skips the cases and goes on to cleanupTestCase().
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "MediaTests", "tst_mediamanager");
        halcyon::Globals::instance();
        halcyon::SettingsManager::instance()->setName("Room PC");
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        obrtc::OBRtc::instance()->init();
        // Comes before the Connection is made, since manager() expects the meeting's list to be a
        // MediaManager.
        installMeetingMedia();

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}, {"mediaList", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

        m_connection = std::make_unique<Connection>();
        m_connection->connectWithID(kMeetingId);
        QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Connected, 20000);
        QVERIFY(session() && session()->hasCall());
        QVERIFY(manager());
        QCOMPARE(manager()->source(), m_connection->clientUid());
        QCOMPARE(manager()->sourceName(), QString("Room PC"));
        // File contents travel over the data channel; waiting for it here keeps the first upload
        // from racing its opening.
        QVERIFY(m_sim->waitForEvents("dc-open", 1, 15000));
    }

    // Also runs when initTestCase() has failed, hence the test for a null m_connection. The client
    // leaves and reaches Idle while the simulator still runs, and is destroyed before it, so that
    // its leaving has a receiver to talk to.
    void cleanupTestCase()
    {
        if (m_connection) {
            m_connection->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Idle, 10000);
        }
        m_connection.reset();
        m_sim.reset();
    }

    // A 20 MiB video: announced, confirmed, sent with growing progress, stored by the receiver
    // byte for byte, then listed ready. The receiver's list sent while it uploads leaves it out,
    // and it stays. A second file meanwhile is refused.
    void uploadFile()
    {
        // Large enough that the upload is still running when the second file is added and when a
        // list arrives; a small file could be done before either.
        const QByteArray data = randomBytes(20 * 1024 * 1024);
        const QString path = writeFile("lecture.mp4", data);
        QVERIFY(!path.isEmpty());
        const QString second = writeFile("other.pdf", "pdf");

        QSignalSpy errors(manager(), &MediaManager::errorMedia);
        QStringList seenWhileUploading;
        // Notes the uploading item at each change of the list as two digits: whether files() still
        // contains it, then its status. "12" means contained, with status 2, the one announced for
        // the upload; "02" would mean that a list had dropped it.
        const auto watch = connect(manager(), &MediaManager::listChanged, this, [&] {
            if (FileMedia *file = manager()->uploadingFile())
                seenWhileUploading << QString::number(manager()->files()->contains(file->id()))
                                          + QString::number(file->status());
        });
        // A failing check returns from the function at once. The guard still cuts the connection
        // then, whose lambda refers to local variables; stopRecording does the same for progress.
        auto stopWatching = qScopeGuard([&] { disconnect(watch); });
        manager()->addMedia(QUrl::fromLocalFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(sent("addMedia").size(), 1, 5000);
        const QJsonObject announced = sent("addMedia").first();
        const QJsonObject media = announced.value("media").toObject();
        QCOMPARE(announced.value("from").toString(), m_connection->clientUid());
        QCOMPARE(announced.value("to").toString(), QString("admin-receiver"));
        // Compared as plain numbers, as they stand in the message: renumbering the client's enums
        // would show up here.
        QCOMPARE(media.value("type").toInt(), 1);
        QCOMPARE(media.value("status").toInt(), 2);
        QCOMPARE(media.value("fileSize").toInteger(), qint64(data.size()));
        const QString id = media.value("id").toString();
        QCOMPARE(id.size(), 36);

        QTRY_VERIFY_WITH_TIMEOUT(manager()->uploadingFile(), 10000);
        FileMedia *file = manager()->uploadingFile();
        QCOMPARE(file->id(), id);
        QList<quint64> progress;
        // Listens to the item from here on. Steps before this line are not recorded, so the checks
        // below ask for growth and for the final size, not for a first value.
        const auto recording = connect(file, &FileMedia::uploadingSizeChanged, this,
                                       [&] { progress << file->uploadingSize(); });
        auto stopRecording = qScopeGuard([&] { disconnect(recording); });

        manager()->addMedia(QUrl::fromLocalFile(second));
        // No wait: addMedia() must report the refusal before it returns. The first argument of
        // errorMedia is the error code, the second the media type.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toInt(), int(Media::AnotherUploadInProgress));

        QVERIFY(m_sim->waitFor([](const QList<QJsonObject> &t) {
            for (const QJsonObject &e : t)
                if (e.value("event").toString() == "media-stored")
                    return true;
            return false;
        }, 60000));
        QJsonObject stored;
        for (const QJsonObject &e : m_sim->events("media-stored"))
            stored = e;
        // The ID ties the stored file to the announcement; equal SHA-256 digests stand for equal
        // contents, without the data having to come back.
        QCOMPARE(stored.value("mediaId").toString(), id);
        QCOMPARE(stored.value("sha256").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()));

        QTRY_COMPARE_WITH_TIMEOUT(int(manager()->files()->getMedia(id)->status()), int(Media::StatusReady), 10000);
        QVERIFY(!manager()->uploadingFile());
        // Progress grew in steps up to the whole file.
        QVERIFY2(progress.size() > 3, qPrintable(QString::number(progress.size())));
        // Equal neighbours pass: the rule is that progress does not go back. The last value must
        // be exactly 20,971,520 bytes.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(progress.last(), quint64(data.size()));
        // The list sent while uploading left the item out: it stayed, still uploading.
        QVERIFY(!seenWhileUploading.isEmpty());
        QCOMPARE(seenWhileUploading.first(), QString("12"));
        QCOMPARE(sent("addMedia").size(), 1);
        m_readyVideoId = id;
    }

    // The name also selects the case in refusedFiles(): an empty name stands for a path at which
    // no file is written, "(none)" for an empty URL, and the other names are written with the
    // given content. tool.exe has two bytes, so it is refused for its kind and not for its size.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "" << QByteArray() << int(Media::MediaDoNotExist);
        QTest::newRow("empty") << "empty.txt" << QByteArray() << int(Media::InvalidSize);
        QTest::newRow("unknown kind") << "tool.exe" << QByteArray("MZ") << int(Media::WrongMedia);
        QTest::newRow("empty address") << "(none)" << QByteArray() << int(Media::WrongMedia);
    }

    // Each refusal has to be reported inside addMedia() and must not reach the receiver. As
    // silence cannot be waited for, a list round trip follows the call: an announcement sent
    // before it would be in the record by the time the list arrives.
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        const QString path = name.isEmpty() ? QDir(m_dir.path()).filePath("share/gone.txt") : writeFile(name, content);
        const int before = int(sent("addMedia").size());
        QSignalSpy errors(manager(), &MediaManager::errorMedia);
        manager()->addMedia(name == "(none)" ? QUrl() : QUrl::fromLocalFile(path));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), error);
        QVERIFY(listRoundTrip());
        QCOMPARE(int(sent("addMedia").size()), before);
    }

    // A link, then the display's commands on it: each reaches the receiver as its subject with
    // exactly the four keys, and the meeting follows what the receiver lists.
    void linkAndCommands()
    {
        const QString url = "https://www.example.com/page?x=1";
        QSignalSpy added(manager(), &MediaManager::mediaAdded);
        manager()->addMedia(QUrl(url));
        // The record already holds the addMedia of the uploaded video, type 1. Waiting for a last
        // entry of type 3 makes sure that the link's own announcement is read.
        QTRY_VERIFY_WITH_TIMEOUT(!sent("addMedia").isEmpty()
                                         && sent("addMedia").last().value("media").toObject().value("type").toInt() == 3,
                                 5000);
        const QJsonObject media = sent("addMedia").last().value("media").toObject();
        QCOMPARE(media.value("name").toString(), url);
        QCOMPARE(media.value("url").toString(), url);
        const QString id = media.value("id").toString();
        QTRY_VERIFY_WITH_TIMEOUT(manager()->files()->contains(id), 10000);
        Meeting *meeting = m_connection->meeting();

        const QString uid = m_connection->clientUid();
        // The order matters: play comes first, as stop is checked to end what it began, and remove
        // comes last, as it takes the item away. Each subject must be new to the record, since the
        // loop expects a count of 1. The lambdas hold id by reference, which outlives the list.
        const QList<QPair<QString, std::function<void()>>> commands = {
            {"playMedia", [&] { manager()->playMediaItem(id); }},
            {"pauseMedia", [&] { manager()->pauseMediaItem(id); }},
            {"stepForwardMedia", [&] { manager()->forwardMediaItem(id); }},
            {"stepBackMedia", [&] { manager()->backMediaItem(id); }},
            {"stopMedia", [&] { manager()->stopMediaItem(id); }},
            {"removeMedia", [&] { manager()->removeMedia(QString(), id); }},
        };
        for (const auto &command : commands) {
            command.second();
            QTRY_COMPARE_WITH_TIMEOUT(sent(command.first).size(), 1, 5000);
            // Compares the whole object, so a surplus key fails just as an absent one does.
            QCOMPARE(sent(command.first).first(), (QJsonObject{{"from", uid}, {"to", "admin-receiver"},
                                                               {"subject", command.first}, {"mediaId", id}}));
            if (command.first == "playMedia") {
                // presenting() must hold once the command has arrived, while the meeting's status
                // follows what the receiver sends back and is waited for.
                QVERIFY(manager()->presenting());
                QTRY_COMPARE_WITH_TIMEOUT(meeting->status(), Meeting::MeetingWebBrowsing, 5000);
                QCOMPARE(meeting->activeMedia(), manager()->getMedia(id));
            } else if (command.first == "stopMedia") {
                QTRY_COMPARE_WITH_TIMEOUT(meeting->status(), Meeting::MeetingIdle, 5000);
                QVERIFY(!manager()->presenting());
                QVERIFY(!meeting->activeMedia());
            }
        }
        // Unlike an item in error, which is removed locally, this one leaves when the receiver's
        // list no longer has it, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!manager()->files()->contains(id), 5000);
    }

    // A file being sent is cancelled: the receiver is told, the item shows the cancel.
    void cancelUpload()
    {
        const QByteArray data = randomBytes(16 * 1024 * 1024);
        const QString path = writeFile("slides.pptx", data);
        manager()->addMedia(QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(manager()->uploadingFile(), 10000);
        const QPointer<FileMedia> file = manager()->uploadingFile();
        // Bytes must have gone out first, so that the cancel meets a transfer under way and not
        // just an announcement.
        QTRY_VERIFY_WITH_TIMEOUT(file->uploadingSize() > 0, 10000);
        const QString id = file->id();
        manager()->cancelUpload(id);
        // These four results are read without a turn of the event loop in between: cancelUpload()
        // must settle the item itself and not wait for the receiver's answer.
        QVERIFY(!manager()->uploadingFile());
        QCOMPARE(file->status(), Media::StatusError);
        QCOMPARE(file->error(), Media::UploadCanceled);
        QCOMPARE(file->uploadingSize(), 0ULL);
        QTRY_COMPARE_WITH_TIMEOUT(sent("cancelMedia").size(), 1, 5000);
        QCOMPARE(sent("cancelMedia").first().value("mediaId").toString(), id);
        // The receiver's lists leave it out; in error, it stays until removed.
        QVERIFY(listRoundTrip());
        QVERIFY(manager()->files()->contains(id));
        manager()->removeMedia(QString(), id);
        QVERIFY(!manager()->files()->contains(id));
        // Gives a removeMedia sent by mistake time to reach the record before the count is taken.
        QVERIFY(listRoundTrip());
        QVERIFY(sent("removeMedia").size() == 1); // the link's only: an item in error goes locally
    }

    // A receiver error shows on the item; codes out of range and every message from another
    // participant change nothing.
    void receiverErrorsAndForgeries()
    {
        QVERIFY(!m_readyVideoId.isEmpty());
        const MediaPtr video = manager()->files()->getMedia(m_readyVideoId);
        QVERIFY(video);
        const int count = manager()->files()->count();
        const QString uid = m_connection->clientUid();
        LogCapture log;
        QSignalSpy errors(manager(), &MediaManager::errorMedia);

        const QString forger = "u-forger";
        push({{"subject", "mediaList"}, {"from", forger}, {"to", "all"}, {"mediaList", QJsonArray()}});
        // Differs from the accepted message at the end in its sender alone: the item and code 3
        // are the same, so the sender has to decide.
        push({{"subject", "mediaError"}, {"from", forger}, {"to", uid}, {"mediaId", m_readyVideoId},
              {"errorCode", 3}});
        push({{"subject", "cancelDownload"}, {"from", forger}, {"to", uid}, {"mediaId", m_readyVideoId}});
        // Aims at the shared video with another name and status, so obeying it would show in the
        // checks of name() and status().
        push({{"subject", "mediaList"}, {"from", forger}, {"to", "all"},
              {"mediaList", QJsonArray{QJsonObject{{"id", m_readyVideoId}, {"type", 1}, {"status", 1},
                                                   {"errorCode", 5}, {"name", "forged.mp4"}}}}});
        // The right sender this time, so the message has to be turned down for its code alone.
        push({{"subject", "mediaError"}, {"from", "admin-receiver"}, {"to", uid}, {"mediaId", m_readyVideoId},
              {"errorCode", 42}});
        QVERIFY(listRoundTrip());
        QCOMPARE(manager()->files()->count(), count);
        QCOMPARE(video->status(), Media::StatusReady);
        QCOMPARE(video->name(), QString("lecture.mp4"));
        QCOMPARE(errors.size(), 0);
        // Four messages came from u-forger: two lists, an error and a cancel. The fifth came from
        // the receiver and is counted by its code.
        QCOMPARE(log.count("only the receiver is obeyed"), 4);
        QCOMPARE(log.count("unknown code 42"), 1);

        push({{"subject", "mediaError"}, {"from", "admin-receiver"}, {"to", uid}, {"mediaId", m_readyVideoId},
              {"errorCode", 3}});
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.first().at(0).toInt(), int(Media::UploadFailed));
        QCOMPARE(errors.first().at(1).toInt(), int(Media::TypeVideo));
        QCOMPARE(video->status(), Media::StatusError);
        QCOMPARE(video->error(), Media::UploadFailed);
    }

    // Files shared by another participant with hostile names: each lands as one plain file inside
    // the chosen folder, never executable, never over an existing file, and the reported path is
    // the file written.
    void hostileDownloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("existing");
        // 296 letters and ".txt" make 300 characters. The expected name has 236 letters and
        // ".txt", 240 in all: the cut is taken from the stem and the extension survives.
        const QString longName = QString(296, 'n') + ".txt";
        // What counts is the last part of a path, with the backslash as a separator too, as the
        // next row shows.
        QTest::newRow("parent folders") << "../../x" << "x" << false;
        QTest::newRow("backslash") << "a\\b" << "b" << false;
        QTest::newRow("300 characters") << longName << QString(236, 'n') + ".txt" << false;
        QTest::newRow("newline") << "line\nbreak.txt" << "line_break.txt" << false;
        QTest::newRow("desktop file") << "x.desktop" << "x.desktop" << false;
        // Nothing usable is left of "..", so a fixed name takes its place.
        QTest::newRow("dot dot") << ".." << "download" << false;
        QTest::newRow("name taken") << "report.txt" << "report_1.txt" << true;
    }

    void hostileDownloads()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(bool, existing);
        // Numbers the rows as they run and gives each its own folder, downloads/1, downloads/2 and
        // so on, so that the files of one row cannot disturb the check of the next.
        static int row = 0;
        const QString folder = QDir(m_dir.path()).filePath(QString("downloads/%1").arg(++row));
        QVERIFY(QDir().mkpath(folder));
        if (existing) {
            QFile old(QDir(folder).filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("keep me");
        }
        const QByteArray data = "shared by Bob\n" + name.toUtf8();
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSignalSpy listed(manager(), &MediaManager::listChanged);
        // The offer holds the item as the receiver will list it, and its bytes in hex, since JSON
        // cannot carry raw bytes. fileSize is taken from the data, so the two agree. The owner is
        // a participant other than this client.
        m_sim->command(QJsonObject{{"cmd", "media-offer"},
                                   {"media", QJsonObject{{"id", id}, {"type", 5}, {"status", 3}, {"name", name},
                                                         {"owner", "Bob"}, {"ownerId", "u-bob"},
                                                         {"fileSize", data.size()}}},
                                   {"hex", QString::fromLatin1(data.toHex())}});
        QTRY_VERIFY_WITH_TIMEOUT(manager()->files()->contains(id), 10000);

        // What the download dialog does on acceptance.
        QSignalSpy downloaded(manager(), &MediaManager::fileDownloaded);
        // The name goes in as it was shared; turning it into a file name is left to the code under
        // test. Both settings are kept by the session and have to be made before downloadMedia().
        session()->setDownloadName(name);
        session()->setDownloadPath(QUrl::fromLocalFile(folder));
        manager()->downloadMedia(id);
        QVERIFY(manager()->files()->getMedia(id)->isDownloading());
        QVERIFY(downloaded.wait(15000));
        QCOMPARE(downloaded.first().at(0).toString(), id);
        QVERIFY(!manager()->files()->getMedia(id)->isDownloading());

        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        if (existing) {
            files.removeOne(name);
            QFile old(QDir(folder).filePath(name));
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("keep me"));
        }
        QCOMPARE(files, QStringList{expected});
        const QString written = QDir(folder).filePath(files.first());
        QCOMPARE(QUrl(downloaded.first().at(1).toString()).toLocalFile(), written);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data);
        QVERIFY(files.first().toUtf8().size() <= 255);
        // The mask keeps just the execute bits, which must be clear; the other permissions do not
        // matter here.
        QCOMPARE(file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup
                                       | QFileDevice::ExeOther), QFileDevice::Permissions());
        // Nothing landed beside the folder.
        QCOMPARE(QDir(QDir(folder).filePath("..")).entryList(QDir::Files), QStringList());
    }

    // A receiver listing more items than a list may hold: the first ones are kept, in order, the
    // rest left out with a warning. An empty list then takes every listed item away and deletes
    // it.
    void overlongListIsCut()
    {
        const int sent = MediaListSignaling::kMaxListedItems + 500;
        QJsonArray list;
        // The index is padded to 12 digits, which gives the ID the form of a UUID: item 7 is
        // 30000000-0000-4000-8000-000000000007. The prefix tells these items from those left by
        // earlier cases.
        for (int i = 0; i < sent; ++i)
            list.append(QJsonObject{{"id", QString("30000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0'))},
                                    {"type", 1}, {"status", 3}, {"name", QString("clip-%1.mp4").arg(i)},
                                    {"owner", "Bob"}, {"ownerId", "u-bob"}, {"fileSize", 1048576}});
        LogCapture log;
        QSignalSpy listed(manager(), &MediaManager::listChanged);
        push({{"subject", "mediaList"}, {"from", "admin-receiver"}, {"to", "all"}, {"mediaList", list}});
        QVERIFY(listed.wait(10000));
        // QPointers watch the items without keeping them alive, so they can show the deletion at
        // the end.
        QList<QPointer<Media>> kept;
        for (const MediaPtr &item : manager()->files()->items())
            if (item && item->id().startsWith("30000000-"))
                kept << item;
        QCOMPARE(kept.size(), MediaListSignaling::kMaxListedItems);
        QCOMPARE(kept.first()->name(), QString("clip-0.mp4"));
        QCOMPARE(kept.last()->name(), QString("clip-%1.mp4").arg(MediaListSignaling::kMaxListedItems - 1));
        QCOMPARE(log.count(QString("listed %1 items").arg(sent)), 1);

        listed.clear();
        push({{"subject", "mediaList"}, {"from", "admin-receiver"}, {"to", "all"}, {"mediaList", QJsonArray()}});
        QVERIFY(listed.wait(10000));
        for (const MediaPtr &item : manager()->files()->items())
            QVERIFY(!item || !item->id().startsWith("30000000-"));
        // Deletion may follow the removal from the list by some turns of the event loop, so the
        // pointers are polled until they are null.
        QTRY_VERIFY(std::all_of(kept.begin(), kept.end(), [](const QPointer<Media> &item) { return item.isNull(); }));
    }

    // Names longer than any window shows, in messages the receiver may send: a participant named
    // with a million characters who presents, and 20 shared items of 200,000-character names
    // (with long owners). Each name is kept cut to the length the client keeps, in the sessions
    // and in the shared list, and the models answer with the cut names.
    void longNamesAreCut()
    {
        const QString presenterUid = QStringLiteral("{long-named}");
        // The participant has to be known before active-display names it as the presenter, so this
        // message goes first.
        push({{"subject", "connect"}, {"from", presenterUid}, {"source", presenterUid}, {"to", "all"},
              {"body", QJsonObject{{"node", QJsonObject{{"uid", presenterUid}, {"name", QString(1000000, 'p')},
                                                        {"deviceType", "desktop"}, {"connection-status", 2}}}}}});
        push({{"subject", "active-display"}, {"from", "admin-receiver"}, {"source", "admin-receiver"},
              {"to", "all"}, {"target", presenterUid}});
        Meeting *meeting = m_connection->meeting();
        QTRY_VERIFY_WITH_TIMEOUT(meeting->presenter() && meeting->presenter()->uid() == presenterUid, 10000);
        QCOMPARE(meeting->presenter()->name(), QString(halcyon::kMaxPeerNameLength, 'p'));
        QCOMPARE(meeting->presenter()->toJson().value("name").toString().size(), halcyon::kMaxPeerNameLength);
        halcyon::SessionsModel *sessions = meeting->sessions();
        // The model's rows follow sessions(), so the position in that list is the row. A presenter
        // not in it gives -1, hence an invalid index and an empty name, and the check fails.
        const QModelIndex row = sessions->index(int(sessions->sessions().indexOf(meeting->presenter())), 0);
        QCOMPARE(row.data(halcyon::SessionsModel::NameRole).toString().size(), halcyon::kMaxPeerNameLength);

        QJsonArray list;
        for (int i = 0; i < 20; ++i)
            list.append(QJsonObject{{"id", QString("40000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0'))},
                                    {"type", 4}, {"status", 3}, {"name", QString(200000, QChar('a' + i))},
                                    {"owner", QString(2000, 'o')}, {"ownerId", "u-bob"}, {"fileSize", 1024}});
        QSignalSpy listed(manager(), &MediaManager::listChanged);
        push({{"subject", "mediaList"}, {"from", "admin-receiver"}, {"to", "all"}, {"mediaList", list}});
        QVERIFY(listed.wait(10000));
        MediaListModel *files = manager()->files();
        int kept = 0;
        for (int i = 0; i < files->rowCount(); ++i) {
            const QModelIndex item = files->index(i, 0);
            if (!item.data(MediaListModel::IdRole).toString().startsWith("40000000-"))
                continue;
            ++kept;
            QCOMPARE(item.data(MediaListModel::NameRole).toString().size(), halcyon::kMaxPeerNameLength);
            QCOMPARE(item.data(MediaListModel::OwnerRole).toString(), QString(halcyon::kMaxPeerNameLength, 'o'));
        }
        // Without this count the loop would also pass if it found none of the items.
        QCOMPARE(kept, 20);

        listed.clear();
        push({{"subject", "mediaList"}, {"from", "admin-receiver"}, {"to", "all"}, {"mediaList", QJsonArray()}});
        QVERIFY(listed.wait(10000));
        push({{"subject", "disconnect"}, {"from", presenterUid}, {"source", presenterUid}, {"to", "all"}});
        QTRY_VERIFY(!sessions->hasSession(presenterUid));
    }
};

// The .moc include below is needed because a class with Q_OBJECT is declared in this .cpp file;
// without it the class's meta-object code would not be part of the program.
QTEST_MAIN(TestMediaManager)
#include "tst_mediamanager.moc"
