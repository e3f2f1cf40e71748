// Feeds arbitrary signalling messages, one a line, to the meeting and to the connection-level
// signalling as the messenger delivers them: each line is read by the frame reader, and a message
// without a subject takes one of the subjects the handlers know, chosen by the line's first
// byte (which is not part of the frame), so that every handler is reached. The meeting has this
// client, the receiver and one other participant when the messages come.
#include "fuzzapplication.h"
#include "stubmessenger.h"

#include <messaging/messageframe.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <session/sessionsmodel.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using halcyon::Session;
using halcyon::client::Meeting;
using halcyon::client::SessionSignaling;

namespace {

const char *const kSubjects[] = {
    // the meeting's
    "connect", "disconnect", "active-display", "active-display-response", "active-display-update", "mute-screen",
    "mute-mic", "screen-size", "status-camera-ad", "active-camera", "set-teacher", "set-connection-status",
    // the connection's
    "local-subscription", "connected_to_quillon", "connection-refused", "result-capabilities", "drawing_cleared",
    "presentation", "result-presentation", "presentation-mode", "begin-remote-control-response",
    "end-remote-control-response", "remote-control-finished", "lobby-user-add", "lobby-user-remove",
    "receiver-preview-screen", "moderator-preview-screen"};
constexpr size_t kSubjectCount = sizeof(kSubjects) / sizeof(kSubjects[0]);
const char *const kUids[] = {"{me}", "admin-receiver", "{other}", "{stranger}"};

bool start()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::startApplication<QGuiApplication>("fuzz_signallinghandlers");
    return true;
}

} // namespace

FUZZ_NO_LEAK_CHECK_AT_EXIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = start();
    (void)started;
    StubMessenger messenger;
    {
        Meeting meeting(&messenger);
        SessionSignaling signaling(&messenger, nullptr);
        meeting.setClientUID(QStringLiteral("{me}"));
        Session local(QJsonObject{{"uid", "{me}"}, {"deviceType", "desktop"}});
        meeting.setLocalSession(&local);
        auto *receiver = new Session(QJsonObject{{"uid", "admin-receiver"}, {"name", "Receiver"},
                                                 {"deviceType", "desktop"}, {"receiver", true}, {"connection-status", 2}});
        meeting.sessions()->addSession(receiver);
        meeting.setReceiver(receiver);
        meeting.sessions()->addSession(new Session(QJsonObject{{"uid", "{other}"}, {"name", "Other"},
                                                               {"deviceType", "desktop"}, {"connection-status", 2}}));

        const QList<QByteArray> lines =
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
        for (const QByteArray &line : lines) {
            if (line.isEmpty())
                continue;
            const uint8_t pick = uint8_t(line.at(0));
            QJsonObject message = halcyon::parseMessageFrame(line.mid(1));
            if (!message.value(QStringLiteral("subject")).isString())
                message.insert(QStringLiteral("subject"), QLatin1String(kSubjects[pick % kSubjectCount]));
            if (!message.contains(QStringLiteral("from")))
                message.insert(QStringLiteral("from"), QLatin1String(kUids[(pick / kSubjectCount) % 4]));
            messenger.deliver(message);
            QCoreApplication::sendPostedEvents();
        }
        meeting.setLocalSession(nullptr);
        meeting.clear();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
