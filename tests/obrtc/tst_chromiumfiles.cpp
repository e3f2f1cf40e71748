// The data channel's frames against a page in headless Chromium that speaks
// them on its own (peers/chromium_peer.html): raw and text frames, files in
// both directions with their SHA-256, chunking and names, and cancelling
// mid-transfer from either end. One call to one page serves every case.
#include "callpair.h"
#include "remotepeer.h"
#include "testfiles.h"

#include <obrtc/call.h>
#include <obrtc/datachannelframes.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace obrtc;
using realpeer::RemotePeer;

namespace {




// Drops the braces that QUuid::toString() adds by default: fileEvent() compares ids as plain text
// with what the page reports, and the commands that name a file send this same form.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// The file signals of our call for one file, in the order they came;
// progress is counted once per run of progress signals.
class FileEvents : public QObject
{
public:
    // Create it before the transfer starts, or the first signals are missed. The connections use
    // this object as their context, so they end with it and one case's log never reaches into the
    // next, although the Call is shared.
    FileEvents(Call *call, const QUuid &id)
    {
        // Each handler passes through this filter first, since the call's signals carry the events
        // of any file it transfers.
        auto add = [this, id](const QUuid &fileId, const char *name) {
            if (fileId != id)
                return;
            // Only a repeated name ending in "Progress" is folded into the entry before it. Forty
            // sendFileProgress signals and one sendFileCompleted give two entries, while a second
            // sendFileCanceled would give a second entry, which lets a case count it.
            if (events.isEmpty() || events.last() != QLatin1String(name) || !QByteArray(name).endsWith("Progress"))
                events << QLatin1String(name);
        };
        connect(call, &Call::fileReceived, this, [this, add, id](QUuid f, QUrl url) {
            add(f, "fileReceived");
            if (f == id)
                received = url;
        });
        // The signal carries a running total, so the last value replaces the one before it; after
        // a complete transfer it equals the file's size.
        connect(call, &Call::receiveFileProgress, this, [this, add, id](QUuid f, uint sent, uint, QString) {
            add(f, "receiveFileProgress");
            if (f == id)
                progress = sent;
        });
        connect(call, &Call::receiveFileCompleted, this, [add](QUuid f) { add(f, "receiveFileCompleted"); });
        connect(call, &Call::receiveFileCanceled, this, [add](QUuid f) { add(f, "receiveFileCanceled"); });
        connect(call, &Call::sendFileProgress, this, [this, add, id](QUuid f, uint sent, uint) {
            add(f, "sendFileProgress");
            if (f == id)
                progress = sent;
        });
        connect(call, &Call::sendFileCompleted, this, [add](QUuid f) { add(f, "sendFileCompleted"); });
        connect(call, &Call::sendFileCanceled, this, [add](QUuid f) { add(f, "sendFileCanceled"); });
        // Channel errors carry no file id, so any error raised while this object lives is
        // recorded, whichever file caused it.
        connect(call, &Call::dataChannelError, this, [this](Call::DataChannelError e) { errors << int(e); });
    }
    QStringList events;
    QList<int> errors;
    uint progress = 0;
    QUrl received;
};

} // namespace

// QtTest runs the slots in declaration order, with cleanup() after each data row. The call, the
// page's event list and the download path live on from row to row, so each file case takes a fresh
// UUID, and counts are taken relative to what was there before.
class TestChromiumFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void rawAndTextFrames();
    void fileTransfer_data();
    void fileTransfer();
    void cancelMidTransfer_data();
    void cancelMidTransfer();

private:
    // The page's event of that name for the file, or an empty object.
    QJsonObject fileEvent(const QString &name, const QUuid &id) const;

    // Holds the files we send and the downloads directory that the fileTransfer() rows share, so
    // received files pile up there from row to row.
    QTemporaryDir m_dir;
    // Both the signaling interface of our call and the way to the page: commands go out with
    // sendMessage(), and its reports are collected by event name.
    QSharedPointer<RemotePeer> m_remote;
    QSharedPointer<Call> m_call;
    // How many of the page's error events cleanup() has already judged.
    int m_pageErrors = 0;
};

// The page must be running and set as the call's signaling interface before callUp(), because the
// call is negotiated through it. A failed check here returns early and can leave m_call null,
// which cleanupTestCase() allows for.
void TestChromiumFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    OBRtc::instance()->init();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));

    m_remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(m_remote->start(), qPrintable(m_remote->log()));
    m_call = OBRtc::instance()->createCall(QUuid::createUuid());
    QVERIFY(m_call);
    m_call->setSignalingInterface(m_remote);
    // The receiving application accepts every offered file at once.
    Call *call = m_call.data();
    // With the call as context, Qt drops this connection when the call is destroyed, so the raw
    // pointer cannot dangle. Capturing the shared pointer instead would keep the call alive for as
    // long as the connection exists.
    connect(m_remote.data(), &SignalingInterface::sendFileReceived, call,
            [call](QUuid callId, QUuid fileId) { call->acceptFile(callId, fileId); });
    m_call->callUp();
    // Waits for both ends: a connected call with our channel open does not yet prove that the page
    // has its own channel, and the cases send in both directions at once.
    QTRY_VERIFY2_WITH_TIMEOUT(m_call->state() == Call::Connected && dataChannelOpen(m_call.data())
                                  && !m_remote->lastEvent(QStringLiteral("datachannel")).isEmpty(),
                              qPrintable(m_remote->log()), 20000);
}

void TestChromiumFiles::cleanupTestCase()
{
    // Null when initTestCase() failed before it created the call.
    if (!m_call)
        return;
    m_call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(m_call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(m_call);
}

void TestChromiumFiles::cleanup()
{
    // The page checks every frame it parses and reports what it finds wrong.
    const QList<QJsonObject> errors = m_remote->events(QStringLiteral("error")).mid(m_pageErrors);
    // Counted before the check, because QVERIFY2 returns on failure. With the order reversed, one
    // bad frame would fail every later case too. If two errors are known and a third comes, mid(2)
    // yields just the third.
    m_pageErrors += errors.size();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(QStringLiteral("text")).toString()));
    // The cases share one call, so a case that brought it down is caught here and not in the next
    // one.
    QCOMPARE(m_call->state(), Call::Connected);
}

// Returns the first match in the order the page reported. The waits call it again on each poll, so
// an empty object simply means "not yet".
QJsonObject TestChromiumFiles::fileEvent(const QString &name, const QUuid &id) const
{
    for (const QJsonObject &event : m_remote->events(name)) {
        if (event.value(QStringLiteral("fileId")).toString() == idText(id))
            return event;
    }
    return {};
}

void TestChromiumFiles::rawAndTextFrames()
{
    // The page parses each raw frame, reports its payload and answers with a
    // raw frame of the same payload that it builds itself.
    QSignalSpy raw(m_call.data(), &Call::dataChannelRawData);
    QList<QByteArray> payloads;
    // The explicit length of 6 keeps the zero bytes; without it the second payload would end after
    // its first byte.
    payloads << QByteArray(1, '\0') << QByteArray("\x03\x00\x00\x00\xff\xfe", 6);
    QByteArray large(60000, Qt::Uninitialized);
    // Gives 3, 10, 17 and so on, modulo 256. As 7 is odd, the values repeat only after 256 bytes,
    // so lost or shifted bytes change the payload visibly.
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + 3);
    payloads << large;
    // The page's list keeps reports from earlier cases, so the new ones are found by their offset.
    const int reportsBefore = m_remote->events(QStringLiteral("raw")).size();
    for (const QByteArray &payload : qAsConst(payloads))
        m_call->sendData(payload);
    // The echoes and the reports are matched to the payloads by index below, which relies on the
    // channel keeping the order of frames.
    QTRY_COMPARE_WITH_TIMEOUT(raw.size(), payloads.size(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_remote->events(QStringLiteral("raw")).size(), reportsBefore + payloads.size(), 5000);
    const QList<QJsonObject> reports = m_remote->events(QStringLiteral("raw")).mid(reportsBefore);
    for (int i = 0; i < payloads.size(); ++i) {
        QCOMPARE(raw.at(i).at(0).toByteArray(), payloads.at(i));
        QCOMPARE(reports.at(i).value(QStringLiteral("size")).toInt(), payloads.at(i).size());
        QCOMPARE(reports.at(i).value(QStringLiteral("sha256")).toString().toLatin1(),
                 QCryptographicHash::hash(payloads.at(i), QCryptographicHash::Sha256).toHex());
    }

    // A text frame of the page arrives as a message.
    QSignalSpy text(m_call.data(), &Call::dataChannelMessage);
    // The umlaut and ß take two bytes each in UTF-8 and the check mark three, so a length counted
    // in characters instead of bytes would cut the text.
    const QString greeting = QString::fromUtf8("Grüße aus dem Browser ✓");
    m_remote->sendMessage({{QStringLiteral("command"), QStringLiteral("send-text")}, {QStringLiteral("text"), greeting}});
    QTRY_COMPARE_WITH_TIMEOUT(text.size(), 1, 5000);
    QCOMPARE(text.first().first().toString(), greeting);
}

void TestChromiumFiles::fileTransfer_data()
{
    QTest::addColumn<bool>("toChromium");
    QTest::addColumn<qint64>("size");
    // report.pdf and notes.txt both take 13 bytes of the chunk budget.
    const qint64 budget = frames::ChunkBudget - 13;
    QTest::newRow("to chromium: empty") << true << qint64(0);
    QTest::newRow("to chromium: budget + 1") << true << budget + 1;
    QTest::newRow("to chromium: 5 MiB") << true << qint64(5 << 20);
    QTest::newRow("from chromium: empty") << false << qint64(0);
    QTest::newRow("from chromium: budget") << false << budget;
    QTest::newRow("from chromium: 5 MiB") << false << qint64(5 << 20);
}

void TestChromiumFiles::fileTransfer()
{
    QFETCH(bool, toChromium);
    QFETCH(qint64, size);
    const qint64 budget = frames::ChunkBudget - 13;
    // Rounds up: a size equal to the budget gives 1 chunk, one byte more gives 2. The formula
    // would give 0 for an empty file, yet that still takes one chunk, hence the separate case.
    const int chunks = size == 0 ? 1 : int((size + budget - 1) / budget);
    // Chosen here and handed to the sender, so that FileEvents can filter by it before anything is
    // sent.
    const QUuid id = QUuid::createUuid();
    FileEvents ours(m_call.data(), id);
    // 15 seconds plus a millisecond for every 2000 bytes: 5 MiB adds 2621 ms, 17621 ms in all.
    const int timeout = 15000 + int(size / 2000);

    if (toChromium) {
        const QString source = m_dir.filePath(QStringLiteral("out/report.pdf"));
        QDir().mkpath(QFileInfo(source).path());
        QVERIFY(writeFile(source, size));
        QCOMPARE(m_call->sendFile(QUrl::fromLocalFile(source), id), id);
        // The two ends finish independently, and the checks below read the results of both.
        QTRY_VERIFY_WITH_TIMEOUT(!fileEvent(QStringLiteral("file-received"), id).isEmpty()
                                     && ours.events.contains(QStringLiteral("sendFileCompleted")),
                                 timeout);
        const QJsonObject received = fileEvent(QStringLiteral("file-received"), id);
        QCOMPARE(received.value(QStringLiteral("sha256")).toString().toLatin1(), sha256(source));
        // JSON numbers are doubles, which hold whole numbers of this size exactly.
        QCOMPARE(received.value(QStringLiteral("size")).toDouble(), double(size));
        QCOMPARE(received.value(QStringLiteral("name")).toString(), QStringLiteral("report.pdf"));
        QCOMPARE(received.value(QStringLiteral("extension")).toString(), QStringLiteral("pdf"));
        QCOMPARE(received.value(QStringLiteral("chunks")).toInt(), chunks);
        // Holds for the empty file as well: at least one progress signal must come before
        // completion.
        QCOMPARE(ours.events, QStringList({"sendFileProgress", "sendFileCompleted"}));
        QCOMPARE(ours.progress, uint(size));
        QFile::remove(source);
    } else {
        const QString downloads = m_dir.filePath(QStringLiteral("downloads"));
        QDir().mkpath(downloads);
        // Set in each row, because cancelMidTransfer() points the shared call at a directory of
        // its own.
        m_call->setDownloadPath(downloads);
        // Counted before the offer, as it decides which suffix the new file should get.
        const int existing = QDir(downloads).entryList(QDir::Files).size();
        // Nothing here accepts the file: the connection made in initTestCase() does so when the
        // offer arrives.
        m_remote->sendMessage({{QStringLiteral("command"), QStringLiteral("offer-file")},
                               {QStringLiteral("fileId"), idText(id)},
                               {QStringLiteral("name"), QStringLiteral("notes.txt")},
                               {QStringLiteral("size"), double(size)}});
        QTRY_VERIFY_WITH_TIMEOUT(!fileEvent(QStringLiteral("file-sent"), id).isEmpty()
                                     && ours.events.contains(QStringLiteral("receiveFileCompleted")),
                                 timeout);
        const QJsonObject sent = fileEvent(QStringLiteral("file-sent"), id);
        QCOMPARE(sent.value(QStringLiteral("chunks")).toInt(), chunks);
        QCOMPARE(ours.events, QStringList({"fileReceived", "receiveFileProgress", "receiveFileCompleted"}));
        QCOMPARE(ours.progress, uint(size));
        // Named by the SHA-1 of the sent name; later files of that name get _1, _2.
        const QString base = QString::fromLatin1(QCryptographicHash::hash("notes.txt", QCryptographicHash::Sha1).toHex());
        // With the three rows from the page run in order, existing is 0, 1 and 2, and the names
        // end in ".txt", "_1.txt" and "_2.txt".
        const QString name = existing == 0 ? base + QStringLiteral(".txt") : QStringLiteral("%1_%2.txt").arg(base).arg(existing);
        QCOMPARE(ours.received.toLocalFile(), QDir(downloads).filePath(name));
        QCOMPARE(QFileInfo(ours.received.toLocalFile()).size(), size);
        QCOMPARE(sha256(ours.received.toLocalFile()), sent.value(QStringLiteral("sha256")).toString().toLatin1());
    }
    QVERIFY(ours.errors.isEmpty());
}

// The two flags together tell who cancels: we do when they are equal, the page when they differ.
void TestChromiumFiles::cancelMidTransfer_data()
{
    QTest::addColumn<bool>("toChromium");
    QTest::addColumn<bool>("bySender");
    QTest::newRow("to chromium, we cancel sending") << true << true;
    QTest::newRow("to chromium, chromium cancels receiving") << true << false;
    QTest::newRow("from chromium, chromium cancels sending") << false << true;
    QTest::newRow("from chromium, we cancel receiving") << false << false;
}

void TestChromiumFiles::cancelMidTransfer()
{
    QFETCH(bool, toChromium);
    QFETCH(bool, bySender);
    // Far larger than cancelAt: 47 MiB are still to come when the cancel is triggered, so it lands
    // inside the transfer and not after its end.
    const qint64 size = 48 << 20;
    const qint64 cancelAt = 1 << 20;
    const QUuid id = QUuid::createUuid();
    FileEvents ours(m_call.data(), id);
    // A fresh directory for each row, so that the check for leftover files sees nothing from other
    // transfers.
    QTemporaryDir downloads;
    m_call->setDownloadPath(downloads.path());

    if (toChromium) {
        const QString source = m_dir.filePath(QStringLiteral("cancel.bin"));
        QVERIFY(writeFile(source, size));
        // Sent ahead of the file, so that the page knows its stopping point before the chunks
        // come.
        if (!bySender)
            m_remote->sendMessage({{QStringLiteral("command"), QStringLiteral("expect-file")},
                                   {QStringLiteral("fileId"), idText(id)},
                                   {QStringLiteral("cancelAfter"), double(cancelAt)}});
        m_call->sendFile(QUrl::fromLocalFile(source), id);
        if (bySender) {
            // The wait keeps the event loop running, so the transfer advances while progress is
            // polled.
            QTRY_VERIFY_WITH_TIMEOUT(ours.progress > cancelAt, 10000);
            m_call->cancelSendFile(id);
        }
        QTRY_VERIFY_WITH_TIMEOUT(ours.events.contains(QStringLiteral("sendFileCanceled"))
                                     && !fileEvent(QStringLiteral("file-cancelled"), id).isEmpty(),
                                 10000);
        QFile::remove(source);
    } else {
        // The page stops mid-file by itself, or stalls there until we cancel.
        m_remote->sendMessage({{QStringLiteral("command"), QStringLiteral("offer-file")},
                               {QStringLiteral("fileId"), idText(id)},
                               {QStringLiteral("name"), QStringLiteral("stopped.bin")},
                               {QStringLiteral("size"), double(size)},
                               {bySender ? QStringLiteral("cancelAfter") : QStringLiteral("pauseAfter"), double(cancelAt)}});
        if (!bySender) {
            // Uses >= because a page that stalls exactly at cancelAt would never bring a larger
            // value.
            QTRY_VERIFY_WITH_TIMEOUT(ours.progress >= cancelAt, 10000);
            m_remote->sendCancelReceiveFile(m_call->callId(), id); // as the receiving application does
        }
        QTRY_VERIFY_WITH_TIMEOUT(ours.events.contains(QStringLiteral("receiveFileCanceled"))
                                     && !fileEvent(QStringLiteral("file-cancelled"), id).isEmpty(),
                                 10000);
    }
    const QJsonObject cancelled = fileEvent(QStringLiteral("file-cancelled"), id);
    QCOMPARE(cancelled.value(QStringLiteral("by")).toString(),
             bySender ? QStringLiteral("sender") : QStringLiteral("receiver"));
    // Bytes the page had sent or received when the transfer ended there; it
    // stops at the cancelling point itself unless we cancel our own sending.
    const double bytes = cancelled.value(QStringLiteral("bytes")).toDouble();
    // Proves that the cancel took effect before the whole file had passed.
    QVERIFY2(bytes < size, qPrintable(QString::number(bytes)));
    if (!(toChromium && bySender))
        QVERIFY2(bytes >= cancelAt, qPrintable(QString::number(bytes)));

    // Nothing completes afterwards, and no partial file stays.
    QTest::qWait(300);
    if (toChromium) {
        // Looser than the receiving branch: only the first entry is fixed, so a progress signal
        // after the cancel is tolerated, but a second cancel or a completion is not.
        QCOMPARE(ours.events.first(), QStringLiteral("sendFileProgress"));
        QCOMPARE(ours.events.count(QStringLiteral("sendFileCanceled")), 1);
        QVERIFY(!ours.events.contains(QStringLiteral("sendFileCompleted")));
        QVERIFY(fileEvent(QStringLiteral("file-received"), id).isEmpty());
    } else {
        QCOMPARE(ours.events.join(","), QStringList({"fileReceived", "receiveFileProgress", "receiveFileCanceled"}).join(","));
        QVERIFY(fileEvent(QStringLiteral("file-sent"), id).isEmpty());
    }
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList());

    // The channel goes on carrying frames.
    QSignalSpy raw(m_call.data(), &Call::dataChannelRawData);
    // The page answers each raw frame with one of its own, so a single echo shows that both
    // directions still work.
    m_call->sendData("after the cancel");
    QTRY_COMPARE_WITH_TIMEOUT(raw.size(), 1, 5000);
}

// Written by hand instead of QTEST_MAIN, because the network must be entered first: on Linux a new
// thread inherits the network namespace of the thread that creates it, so this has to precede
// anything that starts threads.
int main(int argc, char **argv)
{
    // Chromium gathers no candidates on loopback: both peers meet on a veth
    // pair in a network namespace of this test's own.
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    TestChromiumFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chromiumfiles.moc"
