/*
 * Fills in a session that stands for a whiteboard and writes it as a JSON node. One constructor
 * reads an existing node, the other sets up a new, already connected whiteboard, and toJson
 * combines the session's current state with fixed values.
 */
#include <session/whiteboardsession.h>

#include <QGuiApplication>
#include <QScreen>
#include <QUuid>

namespace halcyon {

WhiteboardSession::WhiteboardSession(const QJsonObject &node) : Session(node) {}

WhiteboardSession::WhiteboardSession(QObject *parent) : Session(parent)
{
    // A fresh random id for each object, in braces, unlike the ids in call messages.
    setUid(QUuid::createUuid().toString(QUuid::WithBraces));
    setName(QStringLiteral("Whiteboard"));
    setScreenEnabled(true);
    // There may be no screen; the size then stays as the base class left it.
    if (QGuiApplication::primaryScreen())
        setSize(QGuiApplication::primaryScreen()->geometry().size());
    setType(SessionTypeWhiteboard);
    setOS(osFromText(QLatin1String(kClientOsName)));
    setStatus(SessionConnected);
}

QJsonObject WhiteboardSession::toJson() const
{
    // Device type, OS and receiver are constants here, so a session built from a node reports this
    // client's OS whatever the node said. "mutedScreen" is the inverse of screenEnabled(): a new
    // whiteboard, enabled above, gives false.
    return QJsonObject{{QStringLiteral("uid"), uid()},
                       {QStringLiteral("name"), name()},
                       {QStringLiteral("width"), size().width()},
                       {QStringLiteral("height"), size().height()},
                       {QStringLiteral("deviceType"), QStringLiteral("whiteboard")},
                       {QStringLiteral("deviceOS"), QLatin1String(kClientOsName)},
                       {QStringLiteral("receiver"), false},
                       {QStringLiteral("activeDisplay"), isAD()},
                       {QStringLiteral("quillonVersion"), QString()},
                       {QStringLiteral("screenLabel"), QString()},
                       {QStringLiteral("cameraLabel"), QString()},
                       {QStringLiteral("audioLabel"), QString()},
                       {QStringLiteral("mutedScreen"), !screenEnabled()},
                       {QStringLiteral("mutedMic"), mutedMic()},
                       {QStringLiteral("touchback-control"), touchbackControl()},
                       {QStringLiteral("viewingActiveDisplay"), viewAD()},
                       {QStringLiteral("presentation"), splitView()}};
}

} // namespace halcyon
