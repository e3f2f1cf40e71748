/*
 * Supplies XMPP IQ stanzas, each with the class it should be recognised as, if any, and the XML it
 * should be written back as, together with access by class name to the real IQ classes. The family
 * functions build stanza text through small wrapper helpers, and allCases() joins their lists. On
 * the other side recognise() turns an element into a class name, and that name is the key into
 * registry(), a table built once from templates that holds the parse, write, compare and print
 * operations. Cases, recognisers and registry therefore have to agree on the class name as text. A
 * name that is not in the registry gives an empty or absent result, not an error.
 */
#include "iqcases.h"

#include <xmpp/iq/device/deviceinfoiq.h>
#include <xmpp/iq/device/lumoraiq.h>
#include <xmpp/iq/media/mediaiq.h>
#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>

#include <QDebug>
#include <QHash>

#include <functional>
#include <type_traits>

using namespace xmpp::iq;

namespace iqcases {

// The wrapper's namespace is part of recognition: the cases include stanzas with a familiar child
// in another namespace, and these are expected to be misses.
const QString kSignalingNs = QStringLiteral("https://www.quillon.example/ns/quillon-signaling");
const QString kMediaNs = QStringLiteral("https://www.halcyon.example/ns/media");
const QString kCommandsNs = QStringLiteral("https://www.halcyon.example/ns/commands");

namespace {
// %1 takes the stanza type and %2 the wrapper element. The id and both addresses are fixed, so two
// stanzas built here differ in nothing but type and content.
const QString kStanza = QStringLiteral(R"(<iq id="i1" to="c@meet.test/r" from="rx@meet.test/d" type="%1">%2</iq>)");

// written "=" stands for the input itself.
Case row(const char *name, const QString &input, const char *recognisedAs, const QString &written = QString())
{
    // Left out, the last argument stays a null string and the case carries no expected output. The
    // "=" marker is swapped for the input here, so readers of a Case never see the marker itself.
    return Case{QString::fromUtf8(name), input, QString::fromLatin1(recognisedAs),
                written == QLatin1String("=") ? input : written};
}

// A stanza that must not be recognised. Both the class name and the expected output are null, the
// same value that recognise() is expected to yield for it.
Case miss(const char *name, const QString &input)
{
    return Case{QString::fromUtf8(name), input, QString(), QString()};
}

// Shorthand for the signalling tables. The type is "set" unless given, so rows for results have to
// pass "result" both for the input and for the expected output, or the two stanzas would differ in
// their type.
QString s(const QString &inner, const char *type = "set")
{
    return signaling(QString::fromLatin1(type), inner);
}

// Has to match the literal that row() tests for. With any other text row() would take the marker
// as the expected XML. It fits just those rows whose input already holds everything the class
// writes and nothing more.
const QString same = QStringLiteral("=");
} // namespace

// Puts the child elements into the signalling wrapper and that into the stanza. The wrapper
// attributes are a parameter so that a case can leave one out: "wrapper without source" passes ts,
// from and to alone and is expected to be a miss.
QString signaling(const QString &type, const QString &inner, const QString &wrapperAttributes)
{
    // The arguments are handed to one arg() call, which replaces all places in a single pass. With
    // chained calls, a "%1" inside the inner text would be taken for a place to fill.
    return kStanza.arg(type, QStringLiteral(R"(<quillon-signaling xmlns="%1" %2>%3</quillon-signaling>)")
                                 .arg(kSignalingNs, wrapperAttributes, inner));
}

// The same construction for the media namespace. "wrapper without from" passes its own attributes
// to show that a missing from makes the stanza a miss.
QString media(const QString &type, const QString &inner, const QString &wrapperAttributes)
{
    return kStanza.arg(type, QStringLiteral(R"(<media xmlns="%1" %2>%3</media>)").arg(kMediaNs, wrapperAttributes, inner));
}

// Here the wrapper has ts as its one attribute besides the namespace. Since this function always
// writes it, the case for a wrapper without ts builds its stanza from kStanza directly.
QString commands(const QString &type, const QString &inner, const QString &ts)
{
    return kStanza.arg(type, QStringLiteral(R"(<commands xmlns="%1" ts="%2">%3</commands>)").arg(kCommandsNs, ts, inner));
}

// Required attributes have to be present but may be empty: send-file with file-id="" is
// recognised, without file-id it is a miss. Attribute names are case-sensitive, so mediastream-id
// does not stand in for mediaStream-id. The stanza type plays no part, as the call-up of type
// "result" shows.
QList<Case> callCases()
{
    // Writing keeps just what the class knows: a hang-up with why="x" comes back with call-id
    // alone. Of two accept-file elements the first is used, so call-id "a" and file-id "1" survive
    // and the second element is gone.
    return {
        row("call-up", s(R"(<call-up call-id="c1"/>)"), "CallUpIq", same),
        row("accept-call", s(R"(<accept-call call-id="c1"/>)"), "AcceptCallIq", same),
        row("hang-up, extra attributes dropped", s(R"(<hang-up call-id="c1" why="x"/>)"), "HangUpIq",
            s(R"(<hang-up call-id="c1"/>)")),
        row("track-uuid", s(R"(<track-uuid call-id="c" track-id="t" uuid="u" mediaStream-id="m"/>)"), "TrackUuidIq", same),
        row("send-file with an empty file id", s(R"(<send-file call-id="c" file-id=""/>)"), "SendFileIq", same),
        row("accept-file: the first element counts", s(R"(<accept-file call-id="a" file-id="1"/><accept-file call-id="b" file-id="2"/>)"),
            "AcceptFileIq", s(R"(<accept-file call-id="a" file-id="1"/>)")),
        row("reject-file", s(R"(<reject-file call-id="c" file-id="f"/>)"), "RejectFileIq", same),
        row("cancel-send-file", s(R"(<cancel-send-file call-id="c" file-id="f"/>)"), "CancelSendFileIq", same),
        row("cancel-receive-file", s(R"(<cancel-receive-file call-id="c" file-id="f"/>)"), "CancelReceiveFileIq", same),
        row("call-up of type result is recognised", s(R"(<call-up call-id="c1"/>)", "result"), "CallUpIq", same),
        miss("call-up without call-id", s("<call-up/>")),
        miss("track-uuid without mediaStream-id", s(R"(<track-uuid call-id="c" track-id="t" uuid="u"/>)")),
        miss("track-uuid with mediastream-id in lower case", s(R"(<track-uuid call-id="c" track-id="t" uuid="u" mediastream-id="m"/>)")),
        miss("send-file without file-id", s(R"(<send-file call-id="c"/>)")),
        miss("call-up in another namespace",
             kStanza.arg(QStringLiteral("set"), QStringLiteral(R"(<quillon-signaling xmlns="urn:other" ts="1" from="a" to="b" source="a"><call-up call-id="c"/></quillon-signaling>)"))),
        miss("call-up outside the wrapper", kStanza.arg(QStringLiteral("set"), QStringLiteral(R"(<call-up call-id="c"/>)"))),
        miss("wrapper without source", signaling(QStringLiteral("set"), QStringLiteral(R"(<call-up call-id="c"/>)"),
                                                 QStringLiteral(R"(ts="1" from="a" to="b")"))),
        miss("wrong child", s(R"(<callup call-id="c"/>)")),
    };
}

// Fixes how values are read. A flag is true for the exact text "true", so value="yes" is written
// back as "false". A number that can't be parsed becomes 0, as reason="abc" shows, while a
// negative one such as -2 is kept.
QList<Case> remoteControlCases()
{
    // The begin and end requests have no content of their own, so a="1" and the child x are
    // dropped. For become-active-display-response the target is optional and is left out again
    // when absent, but value is required.
    return {
        row("begin-remote-control with attributes", s(R"(<begin-remote-control a="1"><x/></begin-remote-control>)"),
            "BeginRemoteControlIq", s("<begin-remote-control/>")),
        row("end-remote-control", s("<end-remote-control/>"), "EndRemoteControlIq", same),
        row("begin-remote-control-response", s(R"(<begin-remote-control-response value="true"/>)", "result"),
            "BeginRemoteControlResponseIq", same),
        row("end-remote-control-response not exactly true", s(R"(<end-remote-control-response value="yes"/>)", "result"),
            "EndRemoteControlResponseIq", s(R"(<end-remote-control-response value="false"/>)", "result")),
        row("remote-control-finished with a malformed reason", s(R"(<remote-control-finished reason="abc"/>)"),
            "RemoteControlFinishedIq", s(R"(<remote-control-finished reason="0"/>)")),
        row("remote-control-finished with a negative reason", s(R"(<remote-control-finished reason="-2"/>)"),
            "RemoteControlFinishedIq", same),
        row("become-active-display-response without target", s(R"(<become-active-display-response value="true"/>)"),
            "BecomeActiveDisplayResponseIq", same),
        row("become-active-display-response", s(R"(<become-active-display-response target="u3" value="false"/>)"),
            "BecomeActiveDisplayResponseIq", same),
        miss("end-remote-control-response without value", s("<end-remote-control-response/>", "result")),
        miss("remote-control-finished without reason", s("<remote-control-finished/>")),
        miss("become-active-display-response without value", s(R"(<become-active-display-response target="u"/>)")),
    };
}

// In set-teacher the user list starts at the first user element and then takes every element after
// it. In the example z comes before that point and is dropped, while the guest b comes after it
// and is written back as a user. Without a users element an empty one is written, and teacher="x"
// becomes 0.
QList<Case> lobbyTeacherCases()
{
    // For client-info, absent values fall back to the record's defaults, which are not all zero or
    // false: width and height become -1 and muted-mic becomes true, while the other flags become
    // false. The second client-info row sets 1920, 1080 and muted-mic="false" to show that given
    // values win. An absent screen-label is not written.
    return {
        row("lobby-user-add", s(R"(<lobby-user-add uid="u9" name="Guest"/>)"), "LobbyUserAddIq", same),
        row("lobby-user-remove with an empty name", s(R"(<lobby-user-remove uid="u9" name=""/>)"), "LobbyUserRemoveIq", same),
        row("drop-from-lobby-request", s(R"(<drop-from-lobby-request uid="u9"/>)"), "DropFromLobbyRequestIq", same),
        row("set-teacher: users from the first user element on",
            s(R"(<set-teacher target="u2" teacher="1"><users><skip client-uid="z"/><user client-uid="a" name="A"/><guest client-uid="b"/></users></set-teacher>)"),
            "SetTeacherIq",
            s(R"(<set-teacher target="u2" teacher="1"><users><user client-uid="a" name="A"/><user client-uid="b"/></users></set-teacher>)")),
        row("set-teacher without users, malformed teacher", s(R"(<set-teacher target="u2" teacher="x"/>)"), "SetTeacherIq",
            s(R"(<set-teacher target="u2" teacher="0"><users/></set-teacher>)")),
        row("teacher-info", s(R"(<teacher-info token="tok"/>)"), "TeacherInfoIq", same),
        row("set-connection-status with a malformed status", s(R"(<set-connection-status target="u2" connection-status="up"/>)"),
            "SetConnectionStatusIq", s(R"(<set-connection-status target="u2" connection-status="0"/>)")),
        row("client-info: absent width, height and muted-mic keep the record's defaults",
            s(R"(<client-info client-jid="a@b/c" uid="u1" name="Ann" device-type="pc" device-os="linux" receiver="true"/>)"),
            "ClientInfoIq",
            s(R"(<client-info client-jid="a@b/c" uid="u1" name="Ann" width="-1" height="-1" device-type="pc" device-os="linux" receiver="true" active-display="false" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/>)")),
        row("client-info with empty identity",
            s(R"(<client-info client-jid="" uid="" name="" device-type="" device-os="" width="1920" height="1080" muted-mic="false" screen-label="s"/>)"),
            "ClientInfoIq",
            s(R"(<client-info client-jid="" uid="" name="" width="1920" height="1080" device-type="" device-os="" receiver="false" active-display="false" screen-label="s" rotate="0" muted-screen="false" muted-mic="false" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/>)")),
        miss("lobby-user-add without name", s(R"(<lobby-user-add uid="u9"/>)")),
        miss("set-teacher without target", s(R"(<set-teacher teacher="1"><users/></set-teacher>)")),
        miss("teacher-info without token", s("<teacher-info/>")),
        miss("client-info without device-os", s(R"(<client-info client-jid="a" uid="u" name="n" device-type="pc"/>)")),
    };
}

// become-active-display is recognised with no attributes at all, and neither target nor name is
// added on writing. For moderator-preview-screen the action alone is required, even when empty. An
// absent success is written as "false", whereas absent track-uuid, client-uid and reason stay
// absent.
QList<Case> activeDisplayCases()
{
    return {
        row("become-active-display, empty", s("<become-active-display/>"), "BecomeActiveDisplayIq", same),
        row("become-active-display", s(R"(<become-active-display target="u2" name="Ann"/>)"), "BecomeActiveDisplayIq", same),
        row("show-active-display false", s(R"(<show-active-display value="false"/>)"), "ShowActiveDisplayIq", same),
        row("active-display-camera-status", s(R"(<active-display-camera-status value="true"/>)"), "ActiveDisplayCameraStatusIq", same),
        row("moderator-preview-screen result",
            s(R"(<moderator-preview-screen action="start" track-uuid="t" client-uid="u3" success="true" reason="ok"/>)", "result"),
            "ModeratorPreviewScreenIq", same),
        row("moderator-preview-screen with an empty action", s(R"(<moderator-preview-screen action=""/>)"),
            "ModeratorPreviewScreenIq", s(R"(<moderator-preview-screen action="" success="false"/>)")),
        miss("show-active-display without value", s("<show-active-display/>")),
        miss("moderator-preview-screen without action", s(R"(<moderator-preview-screen track-uuid="t"/>)")),
    };
}

// Both dimensions must be present, but their values need not be valid: width="wide" is read as 0
// and height="-1" is kept as -1, so a recognised size is not necessarily a usable one. mute-mic
// follows the exact "true" rule, so "yes" is written as "false".
QList<Case> screenMuteCases()
{
    return {
        row("set-screen-size", s(R"(<set-screen-size width="3840" height="2160"/>)"), "SetScreenSizeIq", same),
        row("set-screen-size with a malformed width", s(R"(<set-screen-size width="wide" height="-1"/>)"), "SetScreenSizeIq",
            s(R"(<set-screen-size width="0" height="-1"/>)")),
        row("mute-mic yes", s(R"(<mute-mic value="yes"/>)"), "MuteMicIq", s(R"(<mute-mic value="false"/>)")),
        row("mute-screen", s(R"(<mute-screen value="true"/>)"), "MuteScreenIq", same),
        row("camera-activated", s(R"(<camera-activated value="false"/>)"), "CameraActivatedIq", same),
        miss("set-screen-size without height", s(R"(<set-screen-size width="1"/>)")),
        miss("mute-mic without value", s("<mute-mic/>")),
    };
}

// The element for ShareFileDownloadedIq is file-downloaded, without the prefix that its class name
// suggests; the last row makes sure that the prefixed form is not accepted. A response needs
// accepted as well as filename, so that a refusal can't be confused with an answer that lacks the
// flag.
QList<Case> fileSharingCases()
{
    return {
        row("enable-file-sharing", s(R"(<enable-file-sharing value="true"/>)"), "EnableFileSharingIq", same),
        row("share-file", s(R"(<share-file filename="notes.pdf"/>)"), "ShareFileIq", same),
        row("share-file-response refused", s(R"(<share-file-response filename="notes.pdf" accepted="false"/>)"),
            "ShareFileResponseIq", same),
        row("file-downloaded", s(R"(<file-downloaded filename="notes.pdf"/>)"), "ShareFileDownloadedIq", same),
        miss("share-file without filename", s("<share-file/>")),
        miss("share-file-response without accepted", s(R"(<share-file-response filename="a"/>)")),
        miss("downloaded with the share- prefix", s(R"(<share-file-downloaded filename="a"/>)")),
    };
}

// The negotiation text is written as one CDATA section however it arrived: "a", a CDATA section
// with "<b>" and "c" come back as "a<b>c". An absent line index is written as -1 but a malformed
// one as 0, so the two stay distinguishable. Without text an empty section is written.
QList<Case> negotiationCases()
{
    // The offer is an ordinary string literal because it needs real carriage returns and line
    // feeds. In a raw literal, as used by the rows below, the backslashes would stay in the text.
    return {
        row("offer", s("<webrtc-negotiation type=\"offer\" call-id=\"c\" sdp-m-line-index=\"-1\"><![CDATA[v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\ns=-\r\n]]></webrtc-negotiation>"),
            "WebrtcNegotiationIq", same),
        row("candidate", s(R"(<webrtc-negotiation type="candidate" call-id="c" sdp-m-id="0" sdp-m-line-index="0"><![CDATA[candidate:1 1 UDP 2122252543 127.0.0.1 40000 typ host]]></webrtc-negotiation>)"),
            "WebrtcNegotiationIq", same),
        row("no text, no line index", s(R"(<webrtc-negotiation type="answer" call-id="c"/>)"), "WebrtcNegotiationIq",
            s(R"(<webrtc-negotiation type="answer" call-id="c" sdp-m-line-index="-1"><![CDATA[]]></webrtc-negotiation>)")),
        row("malformed line index, text in pieces", s(R"(<webrtc-negotiation type="x" call-id="" sdp-m-line-index="abc">a<![CDATA[<b>]]>c</webrtc-negotiation>)"),
            "WebrtcNegotiationIq", s(R"(<webrtc-negotiation type="x" call-id="" sdp-m-line-index="0"><![CDATA[a<b>c]]></webrtc-negotiation>)")),
        row("mediastream-label", s(R"(<mediastream-label stream="s1" label="screen"/>)"), "MediaStreamLabelIq", same),
        miss("negotiation without call-id", s(R"(<webrtc-negotiation type="offer">x</webrtc-negotiation>)")),
        miss("mediastream-label without label", s(R"(<mediastream-label stream="s1"/>)")),
    };
}

// Children of users count whatever they are called after the first user, and all are written back
// as user. A position of -1 becomes 0 and an absent maximized becomes false. The quality is
// written when it was given.
QList<Case> presentationCases()
{
    // share-audio defaults to true when absent, yet any text other than the exact "true" turns it
    // off, so "TRUE" gives false. Leaving the attribute out and giving it a malformed value
    // therefore have opposite effects. In presentation-mode the value "1" is also false.
    return {
        row("presentation with users of any element name",
            s(R"(<presentation message="m" presentationId="p1" quality="hd" share-audio="false"><users><user client-uid="a" position="1" maximized="true"/><guest client-uid="b" position="2"/><user client-uid="c" position="-1"/></users></presentation>)"),
            "PresentationIq",
            s(R"(<presentation message="m" presentationId="p1" quality="hd" share-audio="false"><users><user client-uid="a" position="1" maximized="true"/><user client-uid="b" position="2" maximized="false"/><user client-uid="c" position="0" maximized="false"/></users></presentation>)")),
        row("presentation result without share-audio and users", s(R"(<presentation message="m" presentationId="p1"/>)", "result"),
            "PresentationIq", s(R"(<presentation message="m" presentationId="p1" share-audio="true"><users/></presentation>)", "result")),
        row("share-audio in capitals", s(R"(<presentation message="" presentationId="" share-audio="TRUE"><users/></presentation>)"),
            "PresentationIq", s(R"(<presentation message="" presentationId="" share-audio="false"><users/></presentation>)")),
        row("presentation-mode 1", s(R"(<presentation-mode value="1"/>)"), "PresentationModeIq", s(R"(<presentation-mode value="false"/>)")),
        miss("presentation without presentationId", s(R"(<presentation message="m"/>)")),
        miss("presentation-mode without value", s("<presentation-mode/>")),
    };
}

// get-capabilities needs each of its attributes, though empty values are enough: the row with
// branding="" is recognised and the one without branding is a miss. For result-capabilities the
// attributes from active-display-allow to whiteboard-allow and moderator-mode are present in the
// recognised rows; dropping moderator-mode alone makes a miss.
QList<Case> capabilitiesCases()
{
    // Holds each attribute the class writes, in the order it writes them, so it can be its own
    // expected output. pin-enabled has to be "false" here: it is not read, and the row below shows
    // "true" coming back as "false".
    const QString fullResult = QStringLiteral(
        R"(<result-capabilities active-display-allow="true" audio-allow="true" camera-allow="false" file-share-allow="true" realtime-stats-enabled="false" whiteboard-allow="true" login-as-teacher-allow="true" moderator-mode="false" lobby-mode="true" pin-enabled="false" max-users="12" pixlane-allow="true" broadcast-to-displays-allow="false" remote-control-allow="true" teacher-in-moderator-allow="false" teacher-in-lobby-allow="true" grid-maximize-allow="false" reconnect-allow="true" max-users-grid-view="9" preview-screen-allow="true" moderator-preview-screen-allow="false"/>)");
    // Absent numbers and malformed numbers differ here too: max-users is left out and is written
    // as -1, while max-users-grid-view="-3" is written as 0. Absent flags and flags with empty
    // text are both written as "false".
    return {
        row("get-capabilities", s(R"(<get-capabilities client-jid="a@b/c" quillon-version="5.1" branding="Q" name="Ann" device-type="pc" device-os="linux"/>)"),
            "GetCapabilitiesIq", same),
        row("get-capabilities with an empty branding", s(R"(<get-capabilities client-jid="a" quillon-version="" branding="" name="" device-type="" device-os=""/>)"),
            "GetCapabilitiesIq", same),
        row("result-capabilities", s(fullResult, "result"), "ResultCapabilitiesIq", same),
        row("result-capabilities: absent max-users keeps -1, pin-enabled is not read",
            s(R"(<result-capabilities active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" realtime-stats-enabled="" whiteboard-allow="" moderator-mode="" pin-enabled="true" max-users-grid-view="-3"/>)", "result"),
            "ResultCapabilitiesIq",
            s(R"(<result-capabilities active-display-allow="false" audio-allow="false" camera-allow="false" file-share-allow="false" realtime-stats-enabled="false" whiteboard-allow="false" login-as-teacher-allow="false" moderator-mode="false" lobby-mode="false" pin-enabled="false" max-users="-1" pixlane-allow="false" broadcast-to-displays-allow="false" remote-control-allow="false" teacher-in-moderator-allow="false" teacher-in-lobby-allow="false" grid-maximize-allow="false" reconnect-allow="false" max-users-grid-view="0" preview-screen-allow="false" moderator-preview-screen-allow="false"/>)", "result")),
        miss("get-capabilities without branding", s(R"(<get-capabilities client-jid="a" quillon-version="" name="" device-type="" device-os=""/>)")),
        miss("result-capabilities without moderator-mode",
             s(R"(<result-capabilities active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" realtime-stats-enabled="" whiteboard-allow=""/>)", "result")),
    };
}

// Three pairs of request and response whose element names share long prefixes: connect, disconnect
// and disconnected, each with a -response form. The whole name has to match, or a response could
// be taken for its request. Responses carry display-node, ack and error-code, and leaving out
// error-code makes a miss.
QList<Case> broadcastCases()
{
    // An ack of "yes" is written as "false", while the error code beside it is kept, including a
    // negative one such as -3. The reason of a disconnected message is optional and is not added
    // when absent.
    return {
        row("connect-bcast-to-display", s(R"(<connect-bcast-to-display display-root="r" display-src="s" display-node="n" branding="Q" release-flavour="beta"/>)"),
            "ConnectBcastToDisplayIq", same),
        row("connect response with ack yes", s(R"(<connect-bcast-to-display-response display-node="n" ack="yes" error-code="7"/>)", "result"),
            "ConnectBcastToDisplayResponseIq", s(R"(<connect-bcast-to-display-response display-node="n" ack="false" error-code="7"/>)", "result")),
        row("disconnect-bcast-to-display", s(R"(<disconnect-bcast-to-display display-root="r" display-src="s" display-node="n"/>)"),
            "DisconnectBcastToDisplayIq", same),
        row("disconnect response with a negative code", s(R"(<disconnect-bcast-to-display-response display-node="n" ack="true" error-code="-3"/>)", "result"),
            "DisconnectBcastToDisplayResponseIq", same),
        row("disconnected without reason", s(R"(<disconnected-bcast-to-display display-node="n"/>)"), "DisconnectedBcastToDisplayIq", same),
        row("disconnected with reason", s(R"(<disconnected-bcast-to-display display-node="n" reason="gone"/>)"), "DisconnectedBcastToDisplayIq", same),
        row("disconnected response", s(R"(<disconnected-bcast-to-display-response display-node="" ack="true" error-code="0"/>)", "result"),
            "DisconnectedBcastToDisplayResponseIq", same),
        miss("disconnect lacking display-src", s(R"(<disconnect-bcast-to-display display-root="r" display-node="n"/>)")),
        miss("connect response lacking error-code", s(R"(<connect-bcast-to-display-response display-node="n" ack="true"/>)", "result")),
    };
}

// The angle is a whole number with a sign: -90 is kept, but "1.5" can't be read as an integer and
// becomes 0 rather than being cut to 1. share-file-cancel is recognised by its name alone, and its
// id attribute and child are dropped on writing.
QList<Case> displayControlCases()
{
    return {
        row("airplay-rotate 0", s(R"(<airplay-rotate angle="0"/>)"), "AirplayRotateIq", same),
        row("airplay-rotate negative", s(R"(<airplay-rotate angle="-90"/>)"), "AirplayRotateIq", same),
        row("airplay-rotate fractional", s(R"(<airplay-rotate angle="1.5"/>)"), "AirplayRotateIq", s(R"(<airplay-rotate angle="0"/>)")),
        row("clear-drawings", s(R"(<clear-drawings target="wb"/>)"), "ClearDrawingsIq", same),
        row("share-file-cancel with content", s(R"(<share-file-cancel id="1"><x/></share-file-cancel>)"), "ShareFileCancelIq",
            s("<share-file-cancel/>")),
        row("receiver-preview-screen", s(R"(<receiver-preview-screen action="stop"/>)"), "ReceiverPreviewScreenIq", same),
        miss("clear-drawings without target", s("<clear-drawings/>")),
        miss("airplay-rotate without angle", s("<airplay-rotate/>")),
    };
}

// In connect-to-meeting an empty or absent label gets the name of its kind, so screen-label="" is
// written as "screen" and a missing camera-label as "camera". Width and height must be present but
// may be unreadable, in which case they become 0. The absent muted-mic reads false here, although
// client-info defaults it to true. A teacher-credentials element is written even when there was
// none, then without a token.
QList<Case> meetingConnectionCases()
{
    // Clients are collected as users are in set-teacher: z before the first quillon-client is
    // dropped, the guest b after it is kept and renamed. An absent max-users is written as 0 here,
    // not as the -1 of result-capabilities. The notification treats labels differently from
    // connect-to-meeting: an empty screen-label is left out instead of being filled in, and an
    // absent rotation becomes 0.
    return {
        row("connect-to-meeting with every attribute and the teacher's token",
            s(R"(<connect-to-meeting client-jid="a@b/c" quillon-version="5.1" branding="Q" name="Ann" device-type="pc" device-os="linux" screen-label="scr" camera-label="cam" audio-label="mic" meeting-id="m1" rotate="90" width="1920" height="1080" muted-screen="true" muted-mic="false" reconnect-allow="true" preview-screen-allow="true" touchback-control="true" teacher="2" connection-status="1"><teacher-credentials token="tok"/></connect-to-meeting>)"),
            "ConnectToMeetingIq", same),
        row("connect-to-meeting: empty labels fall back to their kind, absent flags read false",
            s(R"(<connect-to-meeting name="" device-type="" device-os="" meeting-id="" width="wide" height="" screen-label="" teacher="x"/>)"),
            "ConnectToMeetingIq", 
            s(R"(<connect-to-meeting name="" device-type="" device-os="" screen-label="screen" camera-label="camera" audio-label="audio" meeting-id="" rotate="0" width="0" height="0" muted-screen="false" muted-mic="false" reconnect-allow="false" preview-screen-allow="false" touchback-control="false" teacher="0" connection-status="0"><teacher-credentials/></connect-to-meeting>)")),
        row("connected-to-meeting with clients of any element name",
            s(R"(<connected-to-meeting active-display-allow="true" audio-allow="true" camera-allow="false" file-share-allow="true" active-camera="true" realtime-stats-enabled="true" whiteboard-allow="false" login-as-teacher-allow="true" moderator-mode="true" max-users="12" pixlane-allow="true" broadcast-to-displays-allow="true" meeting-unique-id="mu1" remote-control-allow="true" teacher-in-moderator-allow="true" teacher-in-lobby-allow="false" grid-maximize-allow="true" reconnect-allow="true" max-users-grid-view="9" preview-screen-allow="false" moderator-preview-screen-allow="true"><quillon-clients><skip uid="z"/><quillon-client client-jid="a@b/c" uid="a" name="Ann" width="640" height="480" device-type="pc" device-os="linux" receiver="true" screen-label="s" muted-mic="true"/><guest uid="b" width="2" height="3" muted-mic="false"/></quillon-clients></connected-to-meeting>)"),
            "ConnectedToMeetingIq", 
            s(R"(<connected-to-meeting active-display-allow="true" audio-allow="true" camera-allow="false" file-share-allow="true" active-camera="true" realtime-stats-enabled="true" whiteboard-allow="false" login-as-teacher-allow="true" moderator-mode="true" max-users="12" pixlane-allow="true" broadcast-to-displays-allow="true" meeting-unique-id="mu1" remote-control-allow="true" teacher-in-moderator-allow="true" teacher-in-lobby-allow="false" grid-maximize-allow="true" reconnect-allow="true" max-users-grid-view="9" preview-screen-allow="false" moderator-preview-screen-allow="true"><quillon-clients><quillon-client client-jid="a@b/c" uid="a" name="Ann" width="640" height="480" device-type="pc" device-os="linux" receiver="true" active-display="false" screen-label="s" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/><quillon-client uid="b" width="2" height="3" receiver="false" active-display="false" rotate="0" muted-screen="false" muted-mic="false" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/></quillon-clients></connected-to-meeting>)")),
        row("connected-to-meeting: absent numbers read 0, no clients",
            s(R"(<connected-to-meeting active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" active-camera="" whiteboard-allow="" moderator-mode="TRUE" max-users-grid-view="-1"/>)"),
            "ConnectedToMeetingIq", 
            s(R"(<connected-to-meeting active-display-allow="false" audio-allow="false" camera-allow="false" file-share-allow="false" active-camera="false" realtime-stats-enabled="false" whiteboard-allow="false" login-as-teacher-allow="false" moderator-mode="false" max-users="0" pixlane-allow="false" broadcast-to-displays-allow="false" remote-control-allow="false" teacher-in-moderator-allow="false" teacher-in-lobby-allow="false" grid-maximize-allow="false" reconnect-allow="false" max-users-grid-view="0" preview-screen-allow="false" moderator-preview-screen-allow="false"><quillon-clients/></connected-to-meeting>)")),
        row("connection-refused", s(R"(<connection-refused reason="3"/>)"), "ConnectionRefusedIq", same),
        row("connection-refused with a malformed reason", s(R"(<connection-refused reason="busy"/>)"), "ConnectionRefusedIq", 
            s(R"(<connection-refused reason="0"/>)")),
        row("connect-to-meeting-notification with labels",
            s(R"(<connect-to-meeting-notification client-jid="a@b/c" uid="u1" name="Ann" device-type="pc" device-os="linux" screen-label="" camera-label="cam" audio-label="mic" rotate="180"/>)"),
            "ConnectToQuillonNotificationIq", 
            s(R"(<connect-to-meeting-notification client-jid="a@b/c" uid="u1" name="Ann" device-type="pc" device-os="linux" camera-label="cam" audio-label="mic" rotate="180"/>)")),
        row("connect-to-meeting-notification without labels or rotation",
            s(R"(<connect-to-meeting-notification client-jid="" uid="" name="" device-type="" device-os=""/>)"),
            "ConnectToQuillonNotificationIq", 
            s(R"(<connect-to-meeting-notification client-jid="" uid="" name="" device-type="" device-os="" rotate="0"/>)")),
        row("disconnect-from-meeting with content", s(R"(<disconnect-from-meeting why="x"><x/></disconnect-from-meeting>)"),
            "DisconnectFromMeetingIq", 
            s(R"(<disconnect-from-meeting/>)")),
        miss("connect-to-meeting without height", s(R"(<connect-to-meeting name="" device-type="" device-os="" meeting-id="" width=""/>)")),
        miss("connected-to-meeting without active-camera",
             s(R"(<connected-to-meeting active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" whiteboard-allow="" moderator-mode=""/>)")),
        miss("connection-refused without reason", s("<connection-refused/>")),
        miss("notification without uid", s(R"(<connect-to-meeting-notification client-jid="" name="" device-type="" device-os=""/>)")),
    };
}

// A media list starts at the first media element and takes every element after it, so the link b
// is kept and written as media while the other x before it is dropped. With no media element the
// list is empty but still recognised. The fileSize of 3000000000 is above 2147483647, so it would
// not survive a signed 32-bit field.
QList<Case> mediaCases()
{
    // Local shorthand in the manner of s(), but for the media wrapper. The type defaults to "set",
    // so the error and result rows name theirs.
    const auto m = [](const char *inner, const char *type = "set") { return media(QString::fromLatin1(type), QString::fromUtf8(inner)); };
    // Element and class names do not always correspond: stepForwardMedia belongs to ForwardMediaIq
    // and stepBackMedia to BackMediaIq. When addMedia and stopMedia sit side by side, AddMediaIq
    // is expected and the sibling is gone from the output. An addMedia without an item stays
    // empty.
    return {
        row("mediaList: every element from the first media on", m(R"(<mediaList><other id="x"/><media id="a" type="5" status="3" name="doc.pdf" owner="Ann" ownerId="u1" fileSize="3000000000"/><link id="b" type="8" url="https://x"/></mediaList>)"),
            "MediaListIq", m(R"(<mediaList><media id="a" type="5" status="3" name="doc.pdf" owner="Ann" ownerId="u1" fileSize="3000000000"/><media id="b" type="8" url="https://x"/></mediaList>)")),
        row("mediaList without media elements", m(R"(<mediaList><other id="x"/></mediaList>)"), "MediaListIq", m("<mediaList/>")),
        row("addMedia", m(R"(<addMedia><media id="v" type="1" status="2" name="clip.mp4" fileSize="10" muted="true"/></addMedia>)"),
            "AddMediaIq", same),
        row("addMedia without item, stopMedia beside it", m(R"(<addMedia/><stopMedia mediaId="v"/>)"), "AddMediaIq", m("<addMedia/>")),
        row("mediaError with a malformed code", m(R"(<mediaError mediaId="v" errorCode="full"/>)", "error"), "MediaErrorIq",
            m(R"(<mediaError mediaId="v" errorCode="0"/>)", "error")),
        row("muteMedia in capitals", m(R"(<muteMedia mediaId="v" mute="TRUE"/>)"), "MuteMediaIq", m(R"(<muteMedia mediaId="v" mute="false"/>)")),
        row("muteMedia", m(R"(<muteMedia mediaId="v" mute="true"/>)"), "MuteMediaIq", same),
        row("removeMedia", m(R"(<removeMedia mediaId="v"/>)"), "RemoveMediaIq", same),
        row("cancelMedia", m(R"(<cancelMedia mediaId="v"/>)"), "CancelMediaIq", same),
        row("downloadMedia", m(R"(<downloadMedia mediaId="v"/>)"), "DownloadMediaIq", same),
        row("playMedia", m(R"(<playMedia mediaId="v"/>)"), "PlayMediaIq", same),
        row("pauseMedia", m(R"(<pauseMedia mediaId="v"/>)"), "PauseMediaIq", same),
        row("stopMedia with an empty id", m(R"(<stopMedia mediaId=""/>)"), "StopMediaIq", same),
        row("stepForwardMedia", m(R"(<stepForwardMedia mediaId="v"/>)"), "ForwardMediaIq", same),
        row("stepBackMedia", m(R"(<stepBackMedia mediaId="v"/>)"), "BackMediaIq", same),
        row("mediaAdded", m(R"(<mediaAdded mediaId="v"/>)", "result"), "MediaAddedIq", same),
        row("cancelDownload", m(R"(<cancelDownload mediaId="v"/>)"), "CancelDownloadIq", same),
        miss("wrapper without from", media(QStringLiteral("set"), QStringLiteral(R"(<stopMedia mediaId="v"/>)"), QStringLiteral(R"(ts="1" to="u2")"))),
        miss("wrapper in another namespace", kStanza.arg(QStringLiteral("set"), QStringLiteral(R"(<media xmlns="urn:x" ts="1" from="a" to="b"><stopMedia mediaId="v"/></media>)"))),
        miss("stopMedia without mediaId", m("<stopMedia/>")),
        miss("muteMedia without mute", m(R"(<muteMedia mediaId="v"/>)")),
        miss("mediaError without errorCode", m(R"(<mediaError mediaId="v"/>)", "error")),
        miss("unknown child", m(R"(<rewindMedia mediaId="v"/>)")),
    };
}

// For reboot and update the flag decides whether a time is needed: immediate="false" without when
// is a miss, while immediate="true" stands alone. The update row shows that "yes" counts as
// immediate, unlike the flags of the other families, so its when="5" is ignored and not written.
// The time 4102444800999 needs more than 32 bits.
QList<Case> deviceCases()
{
    // Local shorthand for the commands wrapper; it leaves ts to the default of commands().
    const auto c = [](const char *inner, const char *type = "set") { return commands(QString::fromLatin1(type), QString::fromUtf8(inner)); };
    // The device information does not come back as it went in. The device name and the unknown
    // speaker element are dropped, wifi is written before wired, and of two wifi interfaces the
    // later one, w1, remains. The second such row gives the wifi attributes in reverse to show
    // that the output order is the class's own. A bare get-device-info gains an empty device-info,
    // but a bare set-device-info does not.
    return {
        row("add-device-request", c(R"(<add-device-request code="4711" timeout="300"/>)"), "AddDeviceRequestIq", same),
        row("add-device-request with a malformed timeout", c(R"(<add-device-request code="" timeout="-1"/>)"), "AddDeviceRequestIq",
            c(R"(<add-device-request code="" timeout="0"/>)")),
        row("add-device-confirmation", c(R"(<add-device-confirmation user-name="ann" account-name="school"/>)"), "AddDeviceConfirmationIq", same),
        row("reboot at once", c(R"(<reboot immediate="true"/>)"), "RebootIq", same),
        row("reboot later, beyond 32 bits", c(R"(<reboot immediate="false" when="4102444800999"/>)"), "RebootIq", same),
        row("update with immediate yes: when not read", c(R"(<update immediate="yes" when="5"/>)"), "UpdateIq",
            c(R"(<update immediate="true"/>)")),
        row("get-device-info", c(R"(<get-device-info/>)", "get"), "GetDeviceInfoRequestIq", c(R"(<get-device-info><device-info/></get-device-info>)", "get")),
        row("set-device-info, full element",
            c(R"(<set-device-info><device-info><device name="Room 1"/><net-interfaces><wired name="eth0" address="10.0.0.2" mac="m" netmask="255.0.0.0" dynamic="true" gateway="10.0.0.1" dns1="1.1.1.1" dns2="8.8.8.8"/><wifi name="w0" access-point="false" password="pw" channel="6" band="2.4"/><wifi name="w1" access-point="true"/></net-interfaces><cloud-connections enabled="true"/><file-sharing enabled="false"/><share-internet enabled="true"/><pin enabled="false"/><airplay enabled="true"/><lock-settings enabled="true" code="1234"/><background-image url="https://img"/><proxy type="HTTP" host="proxy" port="3128" user="u" password="p"/><media-devices><audio type="in" id="a1" name="Mic" selected="true"/><video type="cam" id="v1" name="Cam" selected="false"/><speaker id="s"/></media-devices></device-info></set-device-info>)"),
            "SetDeviceInfoRequestIq",
            c(R"(<set-device-info><device-info><net-interfaces><wifi name="w1" access-point="true"/><wired name="eth0" address="10.0.0.2" mac="m" netmask="255.0.0.0" dynamic="true" gateway="10.0.0.1" dns1="1.1.1.1" dns2="8.8.8.8"/></net-interfaces><cloud-connections enabled="true"/><file-sharing enabled="false"/><share-internet enabled="true"/><pin enabled="false"/><airplay enabled="true"/><lock-settings enabled="true" code="1234"/><background-image url="https://img"/><proxy type="HTTP" host="proxy" port="3128" user="u" password="p"/><media-devices><audio type="in" id="a1" name="Mic" selected="true"/><video type="cam" id="v1" name="Cam" selected="false"/></media-devices></device-info></set-device-info>)")),
        row("set-device-info: a wifi interface with every attribute",
            c(R"(<set-device-info><device-info><device name="R"/><net-interfaces><wifi dns2="d2" dns1="d1" band="5" channel="36" password="pw" access-point="TRUE" gateway="g" netmask="n" mac="m" address="a" name="w0"/></net-interfaces></device-info></set-device-info>)"),
            "SetDeviceInfoRequestIq",
            c(R"(<set-device-info><device-info><net-interfaces><wifi name="w0" address="a" mac="m" netmask="n" gateway="g" access-point="false" password="pw" channel="36" band="5" dns1="d1" dns2="d2"/></net-interfaces></device-info></set-device-info>)")),
        row("set-device-info without device-info", c("<set-device-info/>"), "SetDeviceInfoRequestIq", same),
        miss("add-device-request without timeout", c(R"(<add-device-request code="1"/>)")),
        miss("add-device-request without code", c(R"(<add-device-request timeout="1"/>)")),
        miss("add-device-confirmation without account-name", c(R"(<add-device-confirmation user-name="a"/>)")),
        miss("reboot later without when", c(R"(<reboot immediate="false"/>)")),
        miss("reboot without immediate", c(R"(<reboot when="1"/>)")),
        miss("commands without ts", kStanza.arg(QStringLiteral("set"), QStringLiteral(R"(<commands xmlns="%1"><reboot immediate="true"/></commands>)").arg(kCommandsNs))),
        miss("commands in another namespace", kStanza.arg(QStringLiteral("set"), QStringLiteral(R"(<commands xmlns="urn:x" ts="1"><reboot immediate="true"/></commands>)"))),
        miss("unknown command", c("<shutdown/>")),
    };
}

// Joins the families into one list in the order of the calls. The lists are built anew on each
// call, so a caller that needs them repeatedly should keep the result.
QList<Case> allCases()
{
    QList<Case> all;
    // A new family function has to be added to this list as well, otherwise callers of allCases()
    // don't see its rows.
    for (const auto &family : {callCases(), remoteControlCases(), lobbyTeacherCases(), activeDisplayCases(), screenMuteCases(),
                               fileSharingCases(), negotiationCases(), presentationCases(), capabilitiesCases(),
                               broadcastCases(), displayControlCases(), meetingConnectionCases(), mediaCases(), deviceCases()})
        all += family;
    return all;
}

// Pairs each signalling class with a child that carries its required attributes, all empty, in the
// expected order of recognition. With two such children in one wrapper, the position in this list
// tells which class should win. The order is nearly alphabetical but not quite: the two
// preview-screen classes come last, so sorting the list would change its meaning.
QList<ClassEntry> signalingRecognitionOrder()
{
    // Both arguments are converted from Latin-1, which is enough because names and children are
    // plain ASCII.
    const auto e = [](const char *name, const char *child) { return ClassEntry{QString::fromLatin1(name), QString::fromLatin1(child)}; };
    // Attributes that a class treats as optional are left out. BecomeActiveDisplayResponseIq has
    // value but no target, and WebrtcNegotiationIq has type and call-id but no line index. When a
    // class starts to require another attribute, its child here needs it too, or it is no longer
    // recognised.
    return {
        e("AcceptCallIq", R"(<accept-call call-id=""/>)"),
        e("AcceptFileIq", R"(<accept-file call-id="" file-id=""/>)"),
        e("ActiveDisplayCameraStatusIq", R"(<active-display-camera-status value=""/>)"),
        e("AirplayRotateIq", R"(<airplay-rotate angle=""/>)"),
        e("BecomeActiveDisplayIq", "<become-active-display/>"),
        e("BecomeActiveDisplayResponseIq", R"(<become-active-display-response value=""/>)"),
        e("BeginRemoteControlIq", "<begin-remote-control/>"),
        e("BeginRemoteControlResponseIq", R"(<begin-remote-control-response value=""/>)"),
        e("CallUpIq", R"(<call-up call-id=""/>)"),
        e("CameraActivatedIq", R"(<camera-activated value=""/>)"),
        e("CancelReceiveFileIq", R"(<cancel-receive-file call-id="" file-id=""/>)"),
        e("CancelSendFileIq", R"(<cancel-send-file call-id="" file-id=""/>)"),
        e("ClearDrawingsIq", R"(<clear-drawings target=""/>)"),
        e("ClientInfoIq", R"(<client-info client-jid="" uid="" name="" device-type="" device-os=""/>)"),
        e("ConnectBcastToDisplayIq", R"(<connect-bcast-to-display display-root="" display-src="" display-node="" branding="" release-flavour=""/>)"),
        e("ConnectBcastToDisplayResponseIq", R"(<connect-bcast-to-display-response display-node="" ack="" error-code=""/>)"),
        e("ConnectedToMeetingIq", R"(<connected-to-meeting active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" active-camera="" whiteboard-allow="" moderator-mode=""/>)"),
        e("ConnectionRefusedIq", R"(<connection-refused reason=""/>)"),
        e("ConnectToMeetingIq", R"(<connect-to-meeting name="" device-type="" device-os="" meeting-id="" width="" height=""/>)"),
        e("ConnectToQuillonNotificationIq", R"(<connect-to-meeting-notification client-jid="" uid="" name="" device-type="" device-os=""/>)"),
        e("DisconnectBcastToDisplayIq", R"(<disconnect-bcast-to-display display-root="" display-src="" display-node=""/>)"),
        e("DisconnectBcastToDisplayResponseIq", R"(<disconnect-bcast-to-display-response display-node="" ack="" error-code=""/>)"),
        e("DisconnectedBcastToDisplayIq", R"(<disconnected-bcast-to-display display-node=""/>)"),
        e("DisconnectedBcastToDisplayResponseIq", R"(<disconnected-bcast-to-display-response display-node="" ack="" error-code=""/>)"),
        e("DisconnectFromMeetingIq", "<disconnect-from-meeting/>"),
        e("DropFromLobbyRequestIq", R"(<drop-from-lobby-request uid=""/>)"),
        e("EnableFileSharingIq", R"(<enable-file-sharing value=""/>)"),
        e("EndRemoteControlIq", "<end-remote-control/>"),
        e("EndRemoteControlResponseIq", R"(<end-remote-control-response value=""/>)"),
        e("GetCapabilitiesIq", R"(<get-capabilities client-jid="" quillon-version="" branding="" name="" device-type="" device-os=""/>)"),
        e("HangUpIq", R"(<hang-up call-id=""/>)"),
        e("LobbyUserAddIq", R"(<lobby-user-add uid="" name=""/>)"),
        e("LobbyUserRemoveIq", R"(<lobby-user-remove uid="" name=""/>)"),
        e("MediaStreamLabelIq", R"(<mediastream-label stream="" label=""/>)"),
        e("MuteMicIq", R"(<mute-mic value=""/>)"),
        e("MuteScreenIq", R"(<mute-screen value=""/>)"),
        e("PresentationIq", R"(<presentation message="" presentationId=""/>)"),
        e("PresentationModeIq", R"(<presentation-mode value=""/>)"),
        e("RejectFileIq", R"(<reject-file call-id="" file-id=""/>)"),
        e("RemoteControlFinishedIq", R"(<remote-control-finished reason=""/>)"),
        e("ResultCapabilitiesIq", R"(<result-capabilities active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" realtime-stats-enabled="" whiteboard-allow="" moderator-mode=""/>)"),
        e("SendFileIq", R"(<send-file call-id="" file-id=""/>)"),
        e("SetConnectionStatusIq", R"(<set-connection-status target="" connection-status=""/>)"),
        e("SetScreenSizeIq", R"(<set-screen-size width="" height=""/>)"),
        e("SetTeacherIq", R"(<set-teacher target="" teacher=""/>)"),
        e("ShareFileCancelIq", "<share-file-cancel/>"),
        e("ShareFileDownloadedIq", R"(<file-downloaded filename=""/>)"),
        e("ShareFileIq", R"(<share-file filename=""/>)"),
        e("ShareFileResponseIq", R"(<share-file-response filename="" accepted=""/>)"),
        e("ShowActiveDisplayIq", R"(<show-active-display value=""/>)"),
        e("TeacherInfoIq", R"(<teacher-info token=""/>)"),
        e("TrackUuidIq", R"(<track-uuid call-id="" track-id="" uuid="" mediaStream-id=""/>)"),
        e("WebrtcNegotiationIq", R"(<webrtc-negotiation type="" call-id=""/>)"),
        e("ReceiverPreviewScreenIq", R"(<receiver-preview-screen action=""/>)"),
        e("ModeratorPreviewScreenIq", R"(<moderator-preview-screen action=""/>)"),
    };
}

namespace {
// Erases the type of one IQ class: behind these functions the class is fixed, so code that has
// just a name at run time can still parse, write, compare and print. handlers() fills the members
// by position, so a change in their order has to be made there too.
struct Handlers
{
    // Parses the element into a new object and returns what that object writes.
    std::function<QString(const QDomElement &)> rewrite;
    // Returns what an object writes that has been given an id but has parsed nothing, which makes
    // the defaults of the class visible.
    std::function<QString()> writtenDefault;
    // Null for a class without a comparison.
    std::function<bool(const QDomElement &, const QDomElement &)> sameAfterParse;
    // Null for a class without a debug print.
    std::function<QString(const QDomElement &)> printed;
};

// The fallback, chosen when the specialisation below does not apply. The second parameter exists
// solely to give that specialisation a place for its test.
template <class T, class = void>
struct Printable : std::false_type
{
};
// Applies when a const T can be streamed into a temporary QDebug. If that expression is
// ill-formed, substitution fails quietly and the fallback is used, so a class without a debug
// operator is no compile error. The left side is a temporary because handlers() streams into one
// in the same way.
template <class T>
struct Printable<T, std::void_t<decltype(std::declval<QDebug>() << std::declval<const T &>())>> : std::true_type
{
};

// The same pair of templates for operator==; without a usable operator the value is false.
template <class T, class = void>
struct Comparable : std::false_type
{
};
// Tests the comparison on const objects, so an operator== that is a member but not const does not
// count.
template <class T>
struct Comparable<T, std::void_t<decltype(std::declval<const T &>() == std::declval<const T &>())>> : std::true_type
{
};

// Builds the four functions for one class. The lambdas capture nothing and create new objects on
// each call, so no state passes from one stanza to the next. T needs a default constructor,
// parse(), setId() and toXmlString(); comparison and printing are optional.
template <class T>
Handlers handlers()
{
    return Handlers{[](const QDomElement &e) {
                        T value;
                        value.parse(e);
                        return value.toXmlString();
                    },
                    [] {
                        T value;
                        // A fixed id keeps the text the same from run to run, whatever the class
                        // would use by itself.
                        value.setId(QStringLiteral("d1"));
                        return value.toXmlString();
                    },
                    [] {
                        // Starts out empty. The enclosing lambda is called on the spot, because a
                        // choice with if constexpr can't stand directly in the initialiser list.
                        std::function<bool(const QDomElement &, const QDomElement &)> same;
                        // The branch is discarded at compile time for a class without operator==,
                        // so the comparison inside is not compiled for it. An ordinary if would
                        // still need the operator to exist.
                        if constexpr (Comparable<T>::value) {
                            same = [](const QDomElement &a, const QDomElement &b) {
                                // Both elements go through parse() first, so two stanzas that
                                // differ in text can still be equal, for instance when they differ
                                // in attributes that the class does not read.
                                T first;
                                first.parse(a);
                                T second;
                                second.parse(b);
                                return first == second;
                            };
                        }
                        return same;
                    }(),
                    [] {
                        std::function<QString(const QDomElement &)> printed;
                        // As above, the branch vanishes for a class that can't be printed, and the
                        // function stays null.
                        if constexpr (Printable<T>::value) {
                            printed = [](const QDomElement &e) {
                                T value;
                                value.parse(e);
                                QString text;
                                // The temporary QDebug ends with this statement, and its text is
                                // flushed into the string at that point. A named QDebug would
                                // still be alive at the return and could leave the text
                                // incomplete.
                                QDebug(&text) << value;
                                return text;
                            };
                        }
                        return printed;
                    }()};
}

// Makes the name and the template argument from one token, so they can't drift apart: H(CallUpIq)
// becomes {"CallUpIq", handlers<CallUpIq>()}.
#define H(Class) {QStringLiteral(#Class), handlers<Class>()}

// The one place that ties class names to types. A class that is recognised but has no entry here
// gets a null string from rewrite() and no value from sameAfterParse() and printed().
const QList<QPair<QString, Handlers>> &registry()
{
    // Built on the first call and shared from then on; the language makes this first construction
    // thread-safe. The signalling classes come first, in the order of signalingRecognitionOrder(),
    // followed by the media and then the device classes.
    static const QList<QPair<QString, Handlers>> entries = {
        H(AcceptCallIq), H(AcceptFileIq), H(ActiveDisplayCameraStatusIq), H(AirplayRotateIq), H(BecomeActiveDisplayIq),
        H(BecomeActiveDisplayResponseIq), H(BeginRemoteControlIq), H(BeginRemoteControlResponseIq), H(CallUpIq),
        H(CameraActivatedIq), H(CancelReceiveFileIq), H(CancelSendFileIq), H(ClearDrawingsIq), H(ClientInfoIq),
        H(ConnectBcastToDisplayIq), H(ConnectBcastToDisplayResponseIq), H(ConnectedToMeetingIq), H(ConnectionRefusedIq),
        H(ConnectToMeetingIq), H(ConnectToQuillonNotificationIq), H(DisconnectBcastToDisplayIq),
        H(DisconnectBcastToDisplayResponseIq), H(DisconnectedBcastToDisplayIq), H(DisconnectedBcastToDisplayResponseIq),
        H(DisconnectFromMeetingIq), H(DropFromLobbyRequestIq), H(EnableFileSharingIq), H(EndRemoteControlIq),
        H(EndRemoteControlResponseIq), H(GetCapabilitiesIq), H(HangUpIq), H(LobbyUserAddIq), H(LobbyUserRemoveIq),
        H(MediaStreamLabelIq), H(MuteMicIq), H(MuteScreenIq), H(PresentationIq), H(PresentationModeIq), H(RejectFileIq),
        H(RemoteControlFinishedIq), H(ResultCapabilitiesIq), H(SendFileIq), H(SetConnectionStatusIq), H(SetScreenSizeIq),
        H(SetTeacherIq), H(ShareFileCancelIq), H(ShareFileDownloadedIq), H(ShareFileIq), H(ShareFileResponseIq),
        H(ShowActiveDisplayIq), H(TeacherInfoIq), H(TrackUuidIq), H(WebrtcNegotiationIq), H(ReceiverPreviewScreenIq),
        H(ModeratorPreviewScreenIq),
        H(AddMediaIq), H(BackMediaIq), H(CancelDownloadIq), H(CancelMediaIq), H(DownloadMediaIq), H(ForwardMediaIq),
        H(MediaAddedIq), H(MediaErrorIq), H(MediaListIq), H(MuteMediaIq), H(PauseMediaIq), H(PlayMediaIq),
        H(RemoveMediaIq), H(StopMediaIq),
        H(AddDeviceRequestIq), H(AddDeviceConfirmationIq), H(RebootIq), H(UpdateIq), H(GetDeviceInfoRequestIq),
        H(SetDeviceInfoRequestIq),
    };
    return entries;
}
#undef H

// The device-management extensions each recognise one class; they are offered stanzas in this order.
const struct
{
    // Has to be spelled like the entry in registry(), because recognise() hands this text on as
    // the key. Here it is typed by hand and not made by the H macro.
    const char *name;
    // A static member function of the class, so no object is needed to test an element.
    bool (*recognise)(const QDomElement &);
} kDeviceClasses[] = {
    {"AddDeviceRequestIq", &AddDeviceRequestIq::isAddDeviceRequestIq},
    {"AddDeviceConfirmationIq", &AddDeviceConfirmationIq::isAddDeviceConfirmationIq},
    {"RebootIq", &RebootIq::isRebootIq},
    {"UpdateIq", &UpdateIq::isUpdateIq},
    {"GetDeviceInfoRequestIq", &GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq},
    {"SetDeviceInfoRequestIq", &SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq},
};
} // namespace

// Asks the signalling manager first, then the media manager, then the device classes, and returns
// the first name found. An empty string means that nobody recognised the element, which is what
// the miss() cases expect.
QString recognise(const QDomElement &element)
{
    QString name = XMPPQuillonSignalingManager::recognisedClass(element);
    if (name.isEmpty())
        name = XMPPMediaManager::recognisedClass(element);
    // Device classes are tried for elements called iq and nothing else. This condition is checked
    // here, ahead of the recognisers, so they are not offered any other element.
    if (name.isEmpty() && element.tagName() == QLatin1String("iq")) {
        // The first match ends the search, so the order of the table decides if two recognisers
        // should accept the same element.
        for (const auto &device : kDeviceClasses) {
            if (device.recognise(element))
                return QString::fromLatin1(device.name);
        }
    }
    return name;
}

// Parses the element as the named class and returns what that class writes. It does not test
// whether the element belongs to the class, so callers should take the name from recognise() or
// from a case.
QString rewrite(const QString &className, const QDomElement &element)
{
    // A linear search is enough for a table of this size, and it keeps the entries in a fixed
    // order for classNames().
    for (const auto &entry : registry()) {
        if (entry.first == className)
            return entry.second.rewrite(element);
    }
    // A null string marks an unknown name, so a misspelt class shows up as missing output.
    return QString();
}

// Needs no stanza, so together with classNames() it can be run over the whole registry.
QString writtenDefault(const QString &className)
{
    for (const auto &entry : registry()) {
        if (entry.first == className)
            return entry.second.writtenDefault();
    }
    return QString();
}

// The optional separates three outcomes: equal, different, and not comparable. The last covers
// both an unknown class name and a class without operator==.
std::optional<bool> sameAfterParse(const QString &className, const QDomElement &a, const QDomElement &b)
{
    for (const auto &entry : registry()) {
        // The second test is needed because calling an empty std::function throws. A class without
        // a comparison fails it, the loop runs on to the end, and no value is returned.
        if (entry.first == className && entry.second.sameAfterParse)
            return entry.second.sameAfterParse(a, b);
    }
    return std::nullopt;
}

// No value means that the class is unknown or has no debug operator. A class that prints nothing
// gives an empty string instead, so the two can be told apart.
std::optional<QString> printed(const QString &className, const QDomElement &element)
{
    for (const auto &entry : registry()) {
        if (entry.first == className && entry.second.printed)
            return entry.second.printed(element);
    }
    return std::nullopt;
}

// The names in registry order. Comparing them with the classes used in allCases() shows which
// classes have no case yet.
QStringList classNames()
{
    QStringList names;
    for (const auto &entry : registry())
        names << entry.first;
    return names;
}

} // namespace iqcases
