// The participant record, the user elements and the join/leave IQs of the peer-signalling family.

#include <xmpp/iq/signaling/quillonclient.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>

#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamWriter>

#include <functional>

using namespace xmpp::iq;

namespace {
// The iq() builder, the expected text in freshIqs and the discovery check in managerSignals share
// this value, so a changed namespace is edited once here. The two wrong-namespace rows in
// recognise_data spell out their own wrapper instead.
const QString NS = QStringLiteral("https://www.quillon.example/ns/quillon-signaling");

// Builds a whole stanza around one class element. The id and the addresses are fixed, so two calls
// differ only in what the caller passes, which lets rewrite_data compare complete texts. Rows that
// test the wrapper itself replace the last argument, which otherwise supplies all four wrapper
// attributes.
QString iq(const QString &type, const QString &inner, const QString &wrapperAttributes =
                                                          QStringLiteral(R"(ts="1700000000123" from="u1" to="u2" source="u1")"))
{
    // The multi-argument arg() fills all places in one pass, so a percent sign inside the inner
    // XML or the attributes is not taken for another place marker.
    return QStringLiteral(R"(<iq id="i1" to="c@meet.test/r" from="rx@meet.test/d" type="%1"><quillon-signaling xmlns="%2" %3>%4</quillon-signaling></iq>)")
        .arg(type, NS, wrapperAttributes, inner);
}

// Writes with the given writer callback into one element and returns its text.
QString written(const std::function<void(QXmlStreamWriter *)> &write)
{
    // No document start is written, so the text has no XML declaration. The callback has to close
    // each element it opens, because the writer does not complete an open tag when it is
    // destroyed.
    QString text;
    QXmlStreamWriter writer(&text);
    write(&writer);
    return text;
}

QDomElement element(const QString &xml)
{
    return xmpp::parseStanzaXml(xml);
}

// Parses into a default-constructed T and writes it out again, so anything in the result comes
// from the element or from T's own handling of absent values. T needs a default constructor,
// parse() and toXmlString(); rewrite() stores the instantiations in a table by class name.
template <class T>
QString rewriteAs(const QDomElement &e)
{
    T value;
    value.parse(e);
    return value.toXmlString();
}
} // namespace

// Qt Test runs the private slots in the order of declaration and feeds each slot that has a
// partner named with _data once per row. The slots share no fields, so they can be run singly or
// reordered.
class TestSignalingIq : public QObject
{
    Q_OBJECT

private slots:
    void participantRecordWrite();
    void participantRecordParse_data();
    void participantRecordParse();
    void userElements();
    void recognise_data();
    void recognise();
    void rewrite_data();
    void rewrite();
    void freshIqs();
    void managerSignals();
};

void TestSignalingIq::participantRecordWrite()
{
    // Pins the defaults as well as the attribute order: size -1 by -1, microphone muted, the other
    // flags off. Texts that are empty, such as uid and the labels, are left out rather than
    // written empty.
    const QuillonClient fresh;
    QCOMPARE(written([&](QXmlStreamWriter *w) { fresh.toXml(w, true); }),
             QStringLiteral(R"(<quillon-client width="-1" height="-1" receiver="false" active-display="false" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/>)"));

    // As attributes of an element that is already open: no element of its own.
    QuillonClient client;
    client.setUid(QStringLiteral("u"));
    client.setScreenLabel(QStringLiteral("s"));
    client.setTeacher(2);
    QCOMPARE(written([&](QXmlStreamWriter *w) {
                 // With false as second argument the record adds attributes only, so the call has
                 // to follow the start element directly, before any content, and the caller closes
                 // the element.
                 w->writeStartElement(QStringLiteral("client-info"));
                 client.toXml(w, false);
                 w->writeEndElement();
             }),
             QStringLiteral(R"(<client-info uid="u" width="-1" height="-1" receiver="false" active-display="false" screen-label="s" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="2" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/>)"));

    // Written and read back, a full record is unchanged.
    client.setClientJid(QStringLiteral("a@b/c"));
    // Each value set on this record differs from a fresh one's, for instance rotate -90 instead of
    // 0 and mutedMic false instead of true. A field that toXml or parse dropped would therefore
    // come back as its default and not match.
    client.setName(QStringLiteral("Ann"));
    client.setWidth(3840);
    client.setHeight(2160);
    client.setDeviceType(QStringLiteral("pc"));
    client.setDeviceOs(QStringLiteral("linux"));
    client.setReceiver(true);
    client.setActiveDisplay(true);
    client.setCameraLabel(QStringLiteral("c"));
    client.setAudioLabel(QStringLiteral("a"));
    client.setRotate(-90);
    client.setMutedScreen(true);
    client.setMutedMic(false);
    client.setTouchbackControl(true);
    client.setReconnectAllow(true);
    client.setConnectionStatus(3);
    client.setPreviewScreenAllow(true);
    QuillonClient back;
    back.parse(xmpp::parseStanzaXml(written([&](QXmlStreamWriter *w) { client.toXml(w, true); })));
    QCOMPARE(back, client);
}

void TestSignalingIq::participantRecordParse_data()
{
    // Height has no column because no row sets it; the test expects -1 for it throughout.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("mutedMic");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("screenLabel");
    // Absent width, height and muted-mic keep the record's defaults (-1, -1, muted).
    QTest::newRow("no attributes") << "<quillon-client/>" << -1 << true << false << "old";
    // A label that is present but empty replaces the old one, while an absent label leaves it
    // alone.
    QTest::newRow("empty label is read") << R"(<quillon-client screen-label=""/>)" << -1 << true << false << "";
    // Only the exact lower-case word true counts as true. An unrecognised muted-mic is therefore
    // false, which differs from an absent one, where the default true stays.
    QTest::newRow("TRUE") << R"(<quillon-client receiver="TRUE" muted-mic="TRUE"/>)" << -1 << false << false << "old";
    QTest::newRow("1") << R"(<quillon-client receiver="1" muted-mic="1"/>)" << -1 << false << false << "old";
    QTest::newRow("yes") << R"(<quillon-client receiver="yes" muted-mic="yes"/>)" << -1 << false << false << "old";
    QTest::newRow("true") << R"(<quillon-client receiver="true" muted-mic="true" width="12"/>)" << 12 << true << true << "old";
    // A number that fails to convert gives 0, not the default -1, and the leading 12 is not
    // salvaged.
    QTest::newRow("malformed width") << R"(<quillon-client width="12px"/>)" << 0 << true << false << "old";
    // The participant list in ConnectedToMeetingIq relies on the same tolerance: rewrite_data has
    // a guest element there that is read as a participant.
    QTest::newRow("element name is not looked at") << R"(<client-info width="7" screen-label="x"/>)" << 7 << true << false << "x";
}

void TestSignalingIq::participantRecordParse()
{
    QFETCH(QString, xml);
    QFETCH(int, width);
    QFETCH(bool, mutedMic);
    QFETCH(bool, receiver);
    QFETCH(QString, screenLabel);
    QuillonClient client;
    // The two presets show that parse treats absent texts differently: the screen label keeps its
    // old value, while the name is cleared. Parsing into a record that was used before can thus
    // carry a label over.
    client.setScreenLabel(QStringLiteral("old"));
    client.setName(QStringLiteral("gone"));
    client.parse(xmpp::parseStanzaXml(xml));
    QCOMPARE(client.width(), width);
    QCOMPARE(client.height(), -1);
    QCOMPARE(client.mutedMic(), mutedMic);
    QCOMPARE(client.receiver(), receiver);
    QCOMPARE(client.screenLabel(), screenLabel);
    QVERIFY(client.name().isEmpty());

    // A null element must not be read like one full of malformed numbers, which would turn the -1
    // sizes into 0.
    QuillonClient untouched;
    untouched.parse(QDomElement());
    QCOMPARE(untouched, QuillonClient());
}

void TestSignalingIq::userElements()
{
    LobbyUserElement lobby;
    lobby.setClientUid(QStringLiteral("u1"));
    const QString lobbyXml = written([&](QXmlStreamWriter *w) { lobby.toXml(w, true); });
    QCOMPARE(lobbyXml, QStringLiteral(R"(<user client-uid="u1"/>)"));
    LobbyUserElement lobbyBack;
    // Unlike the screen label of a participant record, a stale name does not survive parsing an
    // element without that attribute.
    lobbyBack.setName(QStringLiteral("stale"));
    lobbyBack.parse(xmpp::parseStanzaXml(lobbyXml));
    QVERIFY(lobbyBack.name().isEmpty());
    QVERIFY(lobbyBack.isEqual(lobby));

    PresentationUserElement presentation;
    presentation.setClientUid(QStringLiteral("u1"));
    presentation.setPosition(3);
    QCOMPARE(written([&](QXmlStreamWriter *w) { presentation.toXml(w, true); }),
             QStringLiteral(R"(<user client-uid="u1" position="3" maximized="false"/>)"));
    // Both elements have the client uid u1, so the uid alone does not make them equal. The check
    // runs in both directions because either object may be the one asked.
    QVERIFY(!lobby.isEqual(presentation));
    QVERIFY(!presentation.isEqual(lobby));

    // A negative position reads as 0, just like a malformed one, whereas a participant's rotate
    // keeps its sign. For maximized, 1 is not true.
    const struct { const char *xml; int position; bool maximized; } rows[] = {
        {R"(<user client-uid="u" position="7" maximized="true"/>)", 7, true},
        {R"(<user client-uid="u" position="-1" maximized="1"/>)", 0, false},
        {R"(<user client-uid="u" position="x"/>)", 0, false},
    };
    for (const auto &row : rows) {
        PresentationUserElement parsed;
        parsed.parse(xmpp::parseStanzaXml(QString::fromLatin1(row.xml)));
        QCOMPARE(parsed.position(), row.position);
        QCOMPARE(parsed.maximized(), row.maximized);
    }
    // Equality ignores maximized but not position: the copy at position 3 still matches after
    // being maximized, and stops matching once moved to 4.
    PresentationUserElement other = presentation;
    other.setMaximized(true);
    QVERIFY(other.isEqual(presentation));
    other.setPosition(4);
    QVERIFY(!other.isEqual(presentation));
}

void TestSignalingIq::recognise_data()
{
    // The expected column holds the class name, or stays empty where the stanza must not be
    // recognised.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");
    // All attributes are empty on purpose: recognition asks whether they are present, not what
    // they hold. The next row drops only height and is refused.
    const QString connect =
        QStringLiteral(R"(<connect-to-meeting name="" device-type="" device-os="" meeting-id="" width="" height=""/>)");
    QTest::newRow("connect-to-meeting") << iq("set", connect) << "ConnectToMeetingIq";
    QTest::newRow("connect-to-meeting without height")
        << iq("set", R"(<connect-to-meeting name="a" device-type="b" device-os="c" meeting-id="d" width="1"/>)") << "";
    // Optional attributes such as max-users are missing here and do not stand in the way; the
    // seven listed ones suffice, and leaving out moderator-mode in the next row breaks the match.
    QTest::newRow("connected-to-meeting")
        << iq("set", R"(<connected-to-meeting active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" active-camera="" whiteboard-allow="" moderator-mode=""/>)")
        << "ConnectedToMeetingIq";
    QTest::newRow("connected-to-meeting without moderator-mode")
        << iq("set", R"(<connected-to-meeting active-display-allow="" audio-allow="" camera-allow="" file-share-allow="" active-camera="" whiteboard-allow=""/>)")
        << "";
    QTest::newRow("connection-refused") << iq("set", R"(<connection-refused reason="x"/>)") << "ConnectionRefusedIq";
    QTest::newRow("connection-refused without reason") << iq("set", "<connection-refused/>") << "";
    QTest::newRow("notification")
        << iq("set", R"(<connect-to-meeting-notification client-jid="" uid="" name="" device-type="" device-os=""/>)")
        << "ConnectToQuillonNotificationIq";
    QTest::newRow("notification without uid")
        << iq("set", R"(<connect-to-meeting-notification client-jid="" name="" device-type="" device-os=""/>)") << "";
    // The stanza type is result here and set in the other rows built by iq(), so the type plays no
    // part in choosing the class.
    QTest::newRow("disconnect-from-meeting") << iq("result", "<disconnect-from-meeting/>") << "DisconnectFromMeetingIq";
    QTest::newRow("class element need not come first")
        << iq("set", R"(<other/><disconnect-from-meeting/>)") << "DisconnectFromMeetingIq";
    // The class element is fine in this row and the next; the missing wrapper attribute alone
    // causes the refusal. Empty values are enough, as the row after them shows.
    QTest::newRow("wrapper without source") << iq("set", "<disconnect-from-meeting/>", R"(ts="1" from="a" to="b")") << "";
    QTest::newRow("wrapper without ts") << iq("set", "<disconnect-from-meeting/>", R"(from="a" to="b" source="c")") << "";
    QTest::newRow("wrapper with empty uids") << iq("set", "<disconnect-from-meeting/>", R"(ts="" from="" to="" source="")")
                                             << "DisconnectFromMeetingIq";
    // Written out in full because iq() always inserts NS. The wrapper has its four attributes and
    // a known child, so only the namespace can be the reason for refusal.
    QTest::newRow("wrong namespace")
        << R"(<iq type="set"><quillon-signaling xmlns="urn:x" ts="1" from="a" to="b" source="c"><disconnect-from-meeting/></quillon-signaling></iq>)"
        << "";
    QTest::newRow("meetings namespace")
        << R"(<iq type="set"><quillon-signaling xmlns="https://www.quillon.example/ns/meetings" ts="1" from="a" to="b" source="c"><disconnect-from-meeting/></quillon-signaling></iq>)"
        << "";
    QTest::newRow("unknown child") << iq("set", "<call-up/>") << "";
    // The reason is 1048576 digits long, far beyond any integer. Recognition still succeeds, since
    // it needs the attribute's presence and not its number.
    QTest::newRow("huge attribute")
        << iq("set", QStringLiteral(R"(<connection-refused reason="%1"/>)").arg(QString(1 << 20, '9')))
        << "ConnectionRefusedIq";
}

void TestSignalingIq::recognise()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    const QDomElement e = element(xml);
    // Stops a row with broken XML here, so that it cannot pass as a stanza that was merely not
    // recognised.
    QVERIFY(!e.isNull());
    QCOMPARE(XMPPQuillonSignalingManager::recognisedClass(e), expected);
}

void TestSignalingIq::rewrite_data()
{
    // Outputs follow the writer's attribute order, not that of the input, and are compared as
    // exact text, so reordering writes in a class breaks these rows.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // An empty screen-label and the absent camera and audio labels all get their fallback, and
    // muted-mic="TRUE" becomes false.
    QTest::newRow("connect-to-meeting: labels fall back to the track kind, credentials always written")
        << iq("set", R"(<connect-to-meeting client-jid="c@d/r" quillon-version="5" branding="Q" name="Ann" device-type="pc" device-os="linux" screen-label="" meeting-id="m" rotate="90" width="1280" height="720" muted-screen="true" muted-mic="TRUE" reconnect-allow="true" preview-screen-allow="false" touchback-control="true" teacher="1" connection-status="2"/>)")
        << iq("set", R"(<connect-to-meeting client-jid="c@d/r" quillon-version="5" branding="Q" name="Ann" device-type="pc" device-os="linux" screen-label="screen" camera-label="camera" audio-label="audio" meeting-id="m" rotate="90" width="1280" height="720" muted-screen="true" muted-mic="false" reconnect-allow="true" preview-screen-allow="false" touchback-control="true" teacher="1" connection-status="2"><teacher-credentials/></connect-to-meeting>)");
    // The absent muted-mic reads as false here, although a fresh ConnectToMeetingIq has true and a
    // participant record keeps true. The malformed width x becomes 0.
    QTest::newRow("connect-to-meeting with a teacher token")
        << iq("set", R"(<connect-to-meeting name="a" device-type="b" device-os="c" meeting-id="d" width="x" height="2" screen-label="s1" camera-label="c1" audio-label="a1"><teacher-credentials token="tok"/></connect-to-meeting>)")
        << iq("set", R"(<connect-to-meeting name="a" device-type="b" device-os="c" screen-label="s1" camera-label="c1" audio-label="a1" meeting-id="d" rotate="0" width="0" height="2" muted-screen="false" muted-mic="false" reconnect-allow="false" preview-screen-allow="false" touchback-control="false" teacher="0" connection-status="0"><teacher-credentials token="tok"/></connect-to-meeting>)");
    // The skip element precedes the first quillon-client and is dropped; guest follows it, so it
    // is kept and written back as a quillon-client. A grid view limit of -4 becomes 0, and
    // audio-allow="1" is false.
    QTest::newRow("connected-to-meeting: participants from the first quillon-client on, max-users absent reads 0")
        << iq("set", R"(<connected-to-meeting active-display-allow="true" audio-allow="1" camera-allow="" file-share-allow="" active-camera="" whiteboard-allow="" moderator-mode="" max-users-grid-view="-4"><quillon-clients><skip uid="z"/><quillon-client uid="a"/><guest uid="b" width="5"/></quillon-clients></connected-to-meeting>)")
        << iq("set", R"(<connected-to-meeting active-display-allow="true" audio-allow="false" camera-allow="false" file-share-allow="false" active-camera="false" realtime-stats-enabled="false" whiteboard-allow="false" login-as-teacher-allow="false" moderator-mode="false" max-users="0" pixlane-allow="false" broadcast-to-displays-allow="false" remote-control-allow="false" teacher-in-moderator-allow="false" teacher-in-lobby-allow="false" grid-maximize-allow="false" reconnect-allow="false" max-users-grid-view="0" preview-screen-allow="false" moderator-preview-screen-allow="false"><quillon-clients><quillon-client uid="a" width="-1" height="-1" receiver="false" active-display="false" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/><quillon-client uid="b" width="5" height="-1" receiver="false" active-display="false" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/></quillon-clients></connected-to-meeting>)");
    // A malformed reason gives 0, distinct from the -1 of an IQ that was never parsed.
    QTest::newRow("connection-refused with a malformed reason")
        << iq("error", R"(<connection-refused reason="none"/>)") << iq("error", R"(<connection-refused reason="0"/>)");
    // No fallback to the track kind takes place in this class: the empty camera label is simply
    // left out again.
    QTest::newRow("notification: absent labels stay empty")
        << iq("set", R"(<connect-to-meeting-notification client-jid="j" uid="u" name="n" device-type="t" device-os="o" camera-label="" rotate="180"/>)")
        << iq("set", R"(<connect-to-meeting-notification client-jid="j" uid="u" name="n" device-type="t" device-os="o" rotate="180"/>)");
    // The value is about 955 times 2 to the power of 32, so it survives only if milliseconds are
    // held in 64 bits all the way.
    QTest::newRow("disconnect, time stamp beyond 32 bits")
        << iq("set", "<disconnect-from-meeting/>", R"(ts="4102444800000" from="a" to="b" source="c")")
        << iq("set", "<disconnect-from-meeting/>", R"(ts="4102444800000" from="a" to="b" source="c")");
    // The uids have to be written even when empty, because a wrapper lacking one of them would no
    // longer be recognised.
    QTest::newRow("disconnect, malformed time stamp and empty uids written empty")
        << iq("set", "<disconnect-from-meeting/>", R"(ts="later" from="" to="" source="")")
        << iq("set", "<disconnect-from-meeting/>", R"(ts="0" from="" to="" source="")");
}

void TestSignalingIq::rewrite()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    // Keys must match the names that recognisedClass returns. The table is static, so it is built
    // once and shared by all rows.
    static const QHash<QString, std::function<QString(const QDomElement &)>> writers = {
        {"ConnectToMeetingIq", rewriteAs<ConnectToMeetingIq>},
        {"ConnectedToMeetingIq", rewriteAs<ConnectedToMeetingIq>},
        {"ConnectionRefusedIq", rewriteAs<ConnectionRefusedIq>},
        {"ConnectToQuillonNotificationIq", rewriteAs<ConnectToQuillonNotificationIq>},
        {"DisconnectFromMeetingIq", rewriteAs<DisconnectFromMeetingIq>},
    };
    const QDomElement e = element(input);
    const auto writer = writers.value(XMPPQuillonSignalingManager::recognisedClass(e));
    // An unknown name makes value() return an empty function, and calling that would throw, so the
    // row has to fail before the call.
    QVERIFY(writer);
    QCOMPARE(writer(e), output);
}

void TestSignalingIq::freshIqs()
{
    ConnectToMeetingIq connect;
    connect.setId(QStringLiteral("x"));
    QCOMPARE(connect.type(), xmpp::Iq::Set);
    const QString text = connect.toXmlString();
    // The expected time stamp is taken from the object, since a fresh IQ's stamp is not a constant
    // the test could spell out. ts() must therefore agree to the millisecond with what was
    // written.
    const QString ts = QString::number(connect.ts().toMSecsSinceEpoch());
    QCOMPARE(text, QStringLiteral(R"(<iq id="x" type="set"><quillon-signaling xmlns="%1" ts="%2" from="" to="" source=""><connect-to-meeting name="" device-type="" device-os="" meeting-id="" rotate="0" width="0" height="0" muted-screen="false" muted-mic="true" reconnect-allow="false" preview-screen-allow="false" touchback-control="false" teacher="0" connection-status="0"><teacher-credentials/></connect-to-meeting></quillon-signaling></iq>)")
                       .arg(NS, ts));
    // Empty uids and texts the other side asks for are written empty, so it still recognises it.
    QCOMPARE(XMPPQuillonSignalingManager::recognisedClass(element(text)), QStringLiteral("ConnectToMeetingIq"));

    ConnectedToMeetingIq connected;
    // A fresh IQ writes -1 for max-users, but parsing an element without that attribute gives 0,
    // so the two states stay distinguishable. The participant container is written even when the
    // list is empty.
    QVERIFY(connected.toXmlString().contains(QStringLiteral(R"(max-users="-1")")));
    QVERIFY(connected.toXmlString().contains(QStringLiteral(R"(max-users-grid-view="0")")));
    QVERIFY(connected.toXmlString().contains(QStringLiteral("<quillon-clients/>")));
    QCOMPARE(ConnectionRefusedIq().reason(), -1);

    // Equality looks at the stanza too.
    ConnectToMeetingIq copy = connect;
    QVERIFY(copy == connect);
    // Only the stanza id changes, with the payload left as copied, so the inequality can come from
    // nowhere else.
    copy.setId(QStringLiteral("y"));
    QVERIFY(!(copy == connect));
}

void TestSignalingIq::managerSignals()
{
    XMPPQuillonSignalingManager manager;
    QCOMPARE(manager.discoveryFeatures(), QStringList{NS});
    // The spy has to exist before the first stanza is handled. It stores arguments as QVariant, so
    // ConnectionRefusedIq must be known to Qt's meta-type system.
    QSignalSpy refused(&manager, &XMPPQuillonSignalingManager::connectionRefusedIqReceived);
    QVERIFY(manager.handleStanza(element(iq("result", R"(<connection-refused reason="4"/>)"))));
    // Unhandled stanzas return false and emit no refusal, whether only the child is unknown or
    // there is no IQ at all. The count of 1 below is taken after all three calls.
    QVERIFY(!manager.handleStanza(element(iq("set", "<unknown/>"))));
    QVERIFY(!manager.handleStanza(element(QStringLiteral("<message/>"))));
    QCOMPARE(refused.count(), 1);
    // The first first() picks the emission, the second its only inspected argument. A failed
    // conversion would yield a default IQ with reason -1, so the 4 also proves the conversion.
    const auto value = refused.first().first().value<ConnectionRefusedIq>();
    QCOMPARE(value.reason(), 4);
    QCOMPARE(value.type(), xmpp::Iq::Result);
    // These uids come from the signalling wrapper's from, to and source, not from the addresses on
    // the enclosing iq, which are different in the text iq() builds.
    QCOMPARE(value.fromUuid(), QStringLiteral("u1"));
    QCOMPARE(value.toUuid(), QStringLiteral("u2"));
    QCOMPARE(value.sourceUuid(), QStringLiteral("u1"));
    QCOMPARE(value.ts().toMSecsSinceEpoch(), Q_INT64_C(1700000000123));
}

// The guiless variant creates a QCoreApplication, so the test runs without a display. The moc file
// is included afterwards because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSignalingIq)
#include "tst_signalingiq.moc"
