// The meetings family over XML text: recognition, parsing and writing.

#include <xmpp/iq/meetings/lobbyiq.h>
#include <xmpp/iq/meetings/lobbymetaiq.h>
#include <xmpp/iq/meetings/meetingerroriq.h>
#include <xmpp/iq/meetings/meetinglifecycleiq.h>
#include <xmpp/iq/meetings/receiverjidiq.h>
#include <xmpp/iq/meetings/xmppmeetingsmanager.h>

#include <QDebug>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

using namespace xmpp::iq;

namespace {
// Namespace of the wrapper element. Recognition depends on it, and the manager must announce
// exactly this string as its one discovery feature.
const QString NS = QStringLiteral("https://www.quillon.example/ns/meetings");

// Builds both inputs and expected outputs. The rewrite tests compare whole strings, so the
// attribute order id, to, from, type here has to match the order in which the IQ classes write
// them. The payload goes in unescaped and must already be well-formed XML.
QString iq(const QString &type, const QString &payload)
{
    // Both arguments go into one arg() call, which substitutes in a single pass, so a percent sign
    // followed by a digit in the payload is left alone.
    return QStringLiteral(R"(<iq id="i1" to="c@meet.test/r" from="svc" type="%1">%2</iq>)").arg(type, payload);
}

// The time stamp is text rather than a number so that a row can pass an empty or malformed one.
// The default lies beyond 32 bits and ends in 123 milliseconds, so a writer that narrowed the
// value or rounded it to seconds would change the output.
QString wrapped(const QString &type, const QString &inner, const QString &ts = QStringLiteral("1700000000123"))
{
    return iq(type, QStringLiteral(R"(<meetings xmlns="%1" ts="%2">%3</meetings>)").arg(NS, ts, inner));
}

// Needs a T that can be built without arguments. Each call parses into a fresh value, because
// parse() appends list entries to what the value already holds and a reused one would carry
// services over from an earlier row.
template <class T>
QString rewriteAs(const QDomElement &element)
{
    T value;
    value.parse(element);
    return value.toXmlString();
}

// Counterpart of rewriteAs for the debug operator. The QDebug is a temporary that ends with its
// statement, so the stream is finished before the text is returned.
template <class T>
QString printAs(const QDomElement &element)
{
    T value;
    value.parse(element);
    QString text;
    QDebug(&text) << value;
    return text;
}

// The debug print of the element parsed as the class the manager recognises (no value for a class
// without one).
std::optional<QString> print(const QDomElement &element)
{
    // Built once, on the first call. The keys must be spelled exactly as recognisedClass() returns
    // them, since a key that differs is silently treated as a class without a print.
    static const QHash<QString, std::function<QString(const QDomElement &)>> printers = {
        {"CreateMeetingIq", printAs<CreateMeetingIq>},
        {"DropFromLobbyIq", printAs<DropFromLobbyIq>},
        {"DroppedFromLobbyIq", printAs<DroppedFromLobbyIq>},
        {"ExitLobbyIq", printAs<ExitLobbyIq>},
        {"JoinLobbyIq", printAs<JoinLobbyIq>},
        {"LobbyJoinedIq", printAs<LobbyJoinedIq>},
        {"LobbyMetaIq", printAs<LobbyMetaIq>},
        {"MeetingCreatedIq", printAs<MeetingCreatedIq>},
        {"MeetingTerminatedIq", printAs<MeetingTerminatedIq>},
        {"ReceiverJidIq", printAs<ReceiverJidIq>},
        {"RejectedFromLobbyIq", printAs<RejectedFromLobbyIq>},
        {"RequestLobbyMetaIq", printAs<RequestLobbyMetaIq>},
        {"RequestReceiverJidIq",
         [](const QDomElement &e) {
             // Parsing leaves the api version as constructed, so it has to be given here. It must
             // be the same "1.0" that rewrite() uses, because the print test looks for the written
             // api-version in this text.
             RequestReceiverJidIq value(QString(), QStringLiteral("1.0"));
             value.parse(e);
             QString text;
             QDebug(&text) << value;
             return text;
         }},
        {"TerminateMeetingIq", printAs<TerminateMeetingIq>},
    };
    // For a name not in the table, including the empty name of an unrecognised element, value()
    // gives an empty std::function. Calling that would throw, hence the test before the call.
    const auto printer = printers.value(XMPPMeetingsManager::recognisedClass(element));
    return printer ? std::optional<QString>(printer(element)) : std::nullopt;
}

// Parses the element as the class the manager recognises and writes it back.
QString rewrite(const QDomElement &element)
{
    // Holds the classes of the print table plus LobbyExitedIq. MeetingErrorIq has no entry, so an
    // error answer comes back as an empty string although the manager recognises it.
    static const QHash<QString, std::function<QString(const QDomElement &)>> writers = {
        {"CreateMeetingIq", rewriteAs<CreateMeetingIq>},
        {"DropFromLobbyIq", rewriteAs<DropFromLobbyIq>},
        {"DroppedFromLobbyIq", rewriteAs<DroppedFromLobbyIq>},
        {"ExitLobbyIq", rewriteAs<ExitLobbyIq>},
        {"JoinLobbyIq", rewriteAs<JoinLobbyIq>},
        {"LobbyExitedIq", rewriteAs<LobbyExitedIq>},
        {"LobbyJoinedIq", rewriteAs<LobbyJoinedIq>},
        {"LobbyMetaIq", rewriteAs<LobbyMetaIq>},
        {"MeetingCreatedIq", rewriteAs<MeetingCreatedIq>},
        {"MeetingTerminatedIq", rewriteAs<MeetingTerminatedIq>},
        {"ReceiverJidIq", rewriteAs<ReceiverJidIq>},
        {"RejectedFromLobbyIq", rewriteAs<RejectedFromLobbyIq>},
        {"RequestLobbyMetaIq", rewriteAs<RequestLobbyMetaIq>},
        {"RequestReceiverJidIq",
         [](const QDomElement &e) {
             // The version passed here is what gets written: an input with api-version="9.9" comes
             // out with "1.0".
             RequestReceiverJidIq value(QString(), QStringLiteral("1.0"));
             value.parse(e);
             return value.toXmlString();
         }},
        {"TerminateMeetingIq", rewriteAs<TerminateMeetingIq>},
    };
    // An element that is not recognised yields an empty string, so a row whose input loses its
    // class fails the comparison with its expected text instead of being skipped.
    const auto writer = writers.value(XMPPMeetingsManager::recognisedClass(element));
    return writer ? writer(element) : QString();
}
} // namespace

// QTest runs the private slots. A slot whose name ends in _data fills the table for the test of
// the same name, which then runs once per row and fetches the columns by name, so column names and
// types must agree between the two.
class TestMeetingsIq : public QObject
{
    Q_OBJECT

private slots:
    void recognise_data();
    void recognise();
    void rewrite_data();
    void rewrite();
    // Shares the rows of the rewrite test, so a row added there is also checked for its debug
    // print. The output column goes unused in that case.
    void printShowsEveryWrittenValue_data() { rewrite_data(); }
    void printShowsEveryWrittenValue();
    void managerConsumesOnlyItsIqs();
    void servicesAndNumbers();
    void meetingError_data();
    void meetingError();
    void writeFromValues();
};

// The expected column holds a class name, or an empty string when no recogniser may accept the
// element. Many rows come in pairs: a complete element, then the same one without a single
// required attribute or child.
void TestMeetingsIq::recognise_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    // The inner meetings element carries no namespace here, unlike the request wrapper, and the
    // rows using this text still expect MeetingErrorIq.
    const QString error = QStringLiteral(
        R"(<error code="404" type="cancel"><meetings ts="1" type="not-found">no such meeting</meetings></error>)");
    QTest::newRow("create-meeting") << wrapped("set", R"(<create-meeting api-version="1"/>)") << "CreateMeetingIq";
    QTest::newRow("create-meeting without api-version") << wrapped("set", "<create-meeting/>") << "";
    QTest::newRow("meeting-created") << wrapped("result", R"(<meeting-created expiry-ts="1" meeting-id="m" muc-jid="r"/>)")
                                     << "MeetingCreatedIq";
    QTest::newRow("meeting-created without muc-jid")
        << wrapped("result", R"(<meeting-created expiry-ts="1" meeting-id="m"/>)") << "";
    // An empty meeting-id is enough: recognition asks whether the attribute is there, not what it
    // holds. The empty status and the empty ts below follow the same rule.
    QTest::newRow("terminate-meeting") << wrapped("set", R"(<terminate-meeting meeting-id=""/>)") << "TerminateMeetingIq";
    QTest::newRow("meeting-terminated") << wrapped("set", R"(<meeting-terminated meeting-id="m"/>)") << "MeetingTerminatedIq";
    QTest::newRow("request-receiver-jid") << wrapped("get", R"(<request-receiver-jid meeting-id="m"/>)")
                                          << "RequestReceiverJidIq";
    QTest::newRow("receiver-jid") << wrapped("result", R"(<receiver-jid meeting-id="m" status="ongoing"/>)") << "ReceiverJidIq";
    QTest::newRow("receiver-jid empty status") << wrapped("result", R"(<receiver-jid meeting-id="m" status=""/>)")
                                               << "ReceiverJidIq";
    QTest::newRow("receiver-jid without status") << wrapped("result", R"(<receiver-jid meeting-id="m"/>)") << "";
    // The name child must exist but may be empty. The next two rows take away the name and then
    // the branding, and either loss alone ends recognition.
    QTest::newRow("join-lobby") << wrapped("set", R"(<join-lobby meeting-id="m" branding="b"><name/></join-lobby>)")
                                << "JoinLobbyIq";
    QTest::newRow("join-lobby without name") << wrapped("set", R"(<join-lobby meeting-id="m" branding="b"/>)") << "";
    QTest::newRow("join-lobby without branding") << wrapped("set", R"(<join-lobby meeting-id="m"><name>A</name></join-lobby>)")
                                                 << "";
    QTest::newRow("exit-lobby") << wrapped("set", R"(<exit-lobby meeting-id="m"/>)") << "ExitLobbyIq";
    QTest::newRow("lobby-joined") << wrapped("get", R"(<lobby-joined meeting-id="m" join-ts="5"/>)") << "LobbyJoinedIq";
    QTest::newRow("lobby-joined without join-ts") << wrapped("get", R"(<lobby-joined meeting-id="m"/>)") << "";
    QTest::newRow("lobby-exited") << wrapped("get", R"(<lobby-exited meeting-id="m"/>)") << "LobbyExitedIq";
    QTest::newRow("drop-from-lobby") << wrapped("set", R"(<drop-from-lobby meeting-id="m" client-jid="j"/>)")
                                     << "DropFromLobbyIq";
    QTest::newRow("drop-from-lobby without client-jid") << wrapped("set", R"(<drop-from-lobby meeting-id="m"/>)") << "";
    QTest::newRow("dropped-from-lobby") << wrapped("set", R"(<dropped-from-lobby meeting-id="m"/>)") << "DroppedFromLobbyIq";
    QTest::newRow("rejected-from-lobby") << wrapped("get", R"(<rejected-from-lobby meeting-id="m" method="x"/>)")
                                         << "RejectedFromLobbyIq";
    QTest::newRow("rejected-from-lobby without method") << wrapped("get", R"(<rejected-from-lobby meeting-id="m"/>)") << "";
    QTest::newRow("request-lobby-meta") << wrapped("get", R"(<request-lobby-meta meeting-id="m"/>)") << "RequestLobbyMetaIq";
    QTest::newRow("lobby-meta") << wrapped("get", R"(<lobby-meta meeting-id="m"><size>1</size></lobby-meta>)") << "LobbyMetaIq";
    QTest::newRow("lobby-meta without meeting-id") << wrapped("get", "<lobby-meta><size>1</size></lobby-meta>") << "";

    // The wrapper test.
    QTest::newRow("empty ts") << wrapped("set", R"(<exit-lobby meeting-id="m"/>)", "") << "ExitLobbyIq";
    // Built with iq() directly because wrapped() always writes a ts attribute. An empty ts is
    // accepted, a missing one is not.
    QTest::newRow("no ts") << iq("set", QStringLiteral(R"(<meetings xmlns="%1"><exit-lobby meeting-id="m"/></meetings>)").arg(NS))
                           << "";
    QTest::newRow("other namespace")
        << iq("set", R"(<meetings xmlns="urn:other" ts="1"><exit-lobby meeting-id="m"/></meetings>)") << "";
    QTest::newRow("no namespace") << iq("set", R"(<meetings ts="1"><exit-lobby meeting-id="m"/></meetings>)") << "";
    // The wrapper has to be a direct child of the iq; one nested a level deeper is not searched
    // for.
    QTest::newRow("class element elsewhere")
        << iq("set", QStringLiteral(R"(<x><meetings xmlns="%1" ts="1"><exit-lobby meeting-id="m"/></meetings></x>)").arg(NS))
        << "";
    QTest::newRow("not an iq") << QStringLiteral(R"(<message><meetings xmlns="%1" ts="1"><exit-lobby meeting-id="m"/></meetings></message>)").arg(NS)
                               << "";
    // A meeting-id of 1,048,576 characters: the length of a value must not influence recognition.
    QTest::newRow("huge attribute")
        << wrapped("result", QStringLiteral(R"(<receiver-jid meeting-id="%1" status="ongoing"/>)").arg(QString(1 << 20, 'm')))
        << "ReceiverJidIq";

    // The error answer, and the order in which the recognisers are tried.
    QTest::newRow("meeting error") << iq("error", error) << "MeetingErrorIq";
    // As with the requests, presence decides: code="" is accepted, while the row without any code
    // attribute below is refused.
    QTest::newRow("meeting error, empty code")
        << iq("error", R"(<error code="" type="cancel"><meetings ts="1" type="t"/></error>)") << "MeetingErrorIq";
    QTest::newRow("error without inner meetings") << iq("error", R"(<error code="1" type="cancel"/>)") << "";
    QTest::newRow("error without code") << iq("error", R"(<error type="cancel"><meetings ts="1" type="t"/></error>)") << "";
    // An error answer that repeats the request is the request's error, not a request: the client
    // matches it by id.
    QTest::newRow("create-meeting payload before error")
        << iq("error", QStringLiteral(R"(<meetings xmlns="%1" ts="1"><create-meeting api-version="1"/></meetings>)").arg(NS) + error)
        << "MeetingErrorIq";
    QTest::newRow("join-lobby payload before a plain error")
        << iq("error", QStringLiteral(R"(<meetings xmlns="%1" ts="1"><join-lobby meeting-id="m" branding="b"><name/></join-lobby></meetings>)").arg(NS)
                           + R"(<error code="500" type="wait"><resource-constraint xmlns="urn:ietf:params:xml:ns:xmpp-stanzas"/></error>)")
        << "";
    QTest::newRow("request-receiver-jid payload before a plain error")
        << iq("error", QStringLiteral(R"(<meetings xmlns="%1" ts="1"><request-receiver-jid meeting-id="m"/></meetings>)").arg(NS)
                           + R"(<error code="404" type="cancel"/>)")
        << "";
    QTest::newRow("error before request-receiver-jid payload")
        << iq("error", QStringLiteral(R"(<meetings xmlns="%1" ts="1"><request-receiver-jid meeting-id="m"/></meetings>)").arg(NS) + error)
        << "MeetingErrorIq";
    // Document order does not matter here. lobby-joined comes first in the XML, but the recogniser
    // for drop-from-lobby is tried earlier and settles the class.
    QTest::newRow("two class elements: the earlier recogniser wins")
        << wrapped("set", R"(<lobby-joined meeting-id="m" join-ts="1"/><drop-from-lobby meeting-id="m" client-jid="j"/>)")
        << "DropFromLobbyIq";
}

// Checks the two entry points against each other: handleStanza() must return true exactly when
// recognisedClass() gives a name. "ExitLobbyIq" therefore expects true and "" expects false.
void TestMeetingsIq::recognise()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    const QDomElement element = xmpp::parseStanzaXml(xml);
    // Text that does not parse gives a null element. Stopping here keeps a typing error in a row
    // from being taken for an element that is rightly unrecognised.
    QVERIFY(!element.isNull());
    QCOMPARE(XMPPMeetingsManager::recognisedClass(element), expected);
    XMPPMeetingsManager manager;
    QCOMPARE(manager.handleStanza(element), !expected.isEmpty());
}

// The output column is the exact text expected after parsing and writing. Where it differs from
// the input, the row records a value that the class drops, normalises or fills in.
void TestMeetingsIq::rewrite_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // One IPv4 and one IPv6 host, so that both address forms are shown to survive parsing and
    // writing unchanged.
    const QString services = QStringLiteral(
        R"(<services><service name="a" host="10.0.0.1" port="8443"/><service name="b" host="::1" port="1"/></services>)");
    QTest::newRow("create-meeting, empty values left out")
        << wrapped("set", QStringLiteral(R"(<create-meeting api-version="1.0" quillon-version="" branding="Tavlo">%1<lobby><size>4</size></lobby></create-meeting>)").arg(services))
        << wrapped("set", QStringLiteral(R"(<create-meeting api-version="1.0" branding="Tavlo">%1<lobby><size>4</size></lobby></create-meeting>)").arg(services));
    // A lobby size of 0 counts as no lobby and its element disappears. The next row shows that a
    // size of -1 is kept in meeting-created, so a test for positive sizes would not be equivalent
    // there.
    QTest::newRow("create-meeting without services or lobby")
        << wrapped("set", R"(<create-meeting api-version="1.0"><lobby><size>0</size></lobby></create-meeting>)")
        << wrapped("set", R"(<create-meeting api-version="1.0"/>)");
    // The two time stamps differ by one millisecond, so swapping the expiry with the wrapper's ts,
    // or losing the milliseconds, would show in the output.
    QTest::newRow("meeting-created, time stamps beyond 32 bits")
        << wrapped("result", R"(<meeting-created expiry-ts="4102444800000" meeting-id="m" muc-jid="r@c" branding="b"><lobby><size>-1</size></lobby></meeting-created>)", "4102444800001")
        << wrapped("result", R"(<meeting-created expiry-ts="4102444800000" meeting-id="m" muc-jid="r@c" branding="b"><lobby><size>-1</size></lobby></meeting-created>)", "4102444800001");
    // Covers both places at once: "soon" in expiry-ts and the empty ts of the wrapper are each
    // written back as 0.
    QTest::newRow("malformed time stamps read as the epoch")
        << wrapped("result", R"(<meeting-created expiry-ts="soon" meeting-id="m" muc-jid="r"/>)", "")
        << wrapped("result", R"(<meeting-created expiry-ts="0" meeting-id="m" muc-jid="r"/>)", "0");
    // Elements ahead of the first service are passed over, but after it the element name no longer
    // counts. Here z is dropped, while a, b and c are kept and all written as service elements.
    // The size "abc" reads as 0, so the lobby is left out as well.
    QTest::newRow("receiver-jid: services in document order, any element after the first service")
        << wrapped("result", R"(<receiver-jid meeting-id="m" meeting-unique-id="u" receiver-jid="rx@d/r" status="ongoing" branding="Q"><services><skipped name="z"/><service name="a" host="10.0.0.1" port="1"/><other name="b" host="10.0.0.2" port="2"/><service name="c" host="10.0.0.3" port="3"/></services><lobby><size>abc</size></lobby></receiver-jid>)")
        << wrapped("result", R"(<receiver-jid meeting-id="m" meeting-unique-id="u" receiver-jid="rx@d/r" status="ongoing" branding="Q"><services><service name="a" host="10.0.0.1" port="1"/><service name="b" host="10.0.0.2" port="2"/><service name="c" host="10.0.0.3" port="3"/></services></receiver-jid>)");
    // The written text has no status attribute at all. As recognition requires one, this output
    // would not be recognised again as a ReceiverJidIq.
    QTest::newRow("receiver-jid, empty status kept empty")
        << wrapped("result", R"(<receiver-jid meeting-id="m" status=""/>)")
        << wrapped("result", R"(<receiver-jid meeting-id="m"/>)");
    QTest::newRow("request-receiver-jid keeps its own api version")
        << wrapped("get", R"(<request-receiver-jid meeting-id="m" api-version="9.9"/>)")
        << wrapped("get", R"(<request-receiver-jid meeting-id="m" api-version="1.0"/>)");
    // The empty name is written as an opening and a closing tag, not as a self-closing one, and
    // the string comparison depends on that. LobbyJoinedIq in the next row omits an empty name
    // instead.
    QTest::newRow("join-lobby with empty name")
        << wrapped("set", R"(<join-lobby meeting-id="m" branding="b"><name></name></join-lobby>)")
        << wrapped("set", R"(<join-lobby meeting-id="m" branding="b"><name></name></join-lobby>)");
    QTest::newRow("lobby-joined loses client-jid, empty name writes nothing")
        << wrapped("get", R"(<lobby-joined meeting-id="m" join-ts="17" client-jid="j@d"/>)")
        << wrapped("get", R"(<lobby-joined meeting-id="m" join-ts="17"/>)");
    // The entity is decoded on parsing and must be escaped again on writing, otherwise the output
    // would not be well-formed.
    QTest::newRow("lobby-joined with name")
        << wrapped("get", R"(<lobby-joined meeting-id="m" join-ts="17"><name>Ann &amp; Bo</name></lobby-joined>)")
        << wrapped("get", R"(<lobby-joined meeting-id="m" join-ts="17"><name>Ann &amp; Bo</name></lobby-joined>)");
    QTest::newRow("lobby-exited") << wrapped("get", R"(<lobby-exited meeting-id="m" client-jid="" method="kick"/>)")
                                  << wrapped("get", R"(<lobby-exited meeting-id="m" method="kick"/>)");
    // The notices differ in what they write back: drop-from-lobby loses its method,
    // dropped-from-lobby keeps both attributes, and rejected-from-lobby loses its client-jid.
    QTest::newRow("drop-from-lobby") << wrapped("set", R"(<drop-from-lobby meeting-id="m" client-jid="j" method="x"/>)")
                                     << wrapped("set", R"(<drop-from-lobby meeting-id="m" client-jid="j"/>)");
    QTest::newRow("dropped-from-lobby") << wrapped("set", R"(<dropped-from-lobby meeting-id="m" client-jid="j" method="timeout"/>)")
                                        << wrapped("set", R"(<dropped-from-lobby meeting-id="m" client-jid="j" method="timeout"/>)");
    QTest::newRow("rejected-from-lobby") << wrapped("get", R"(<rejected-from-lobby meeting-id="m" client-jid="j" method="deny"/>)")
                                         << wrapped("get", R"(<rejected-from-lobby meeting-id="m" method="deny"/>)");
    QTest::newRow("terminate-meeting") << wrapped("set", R"(<terminate-meeting meeting-id="m"/>)")
                                       << wrapped("set", R"(<terminate-meeting meeting-id="m"/>)");
    // The same rule as for services: x precedes the first member and is ignored, while guest
    // follows it and becomes a member. Having neither join-ts nor name, it is written without the
    // time stamp but with an empty name element.
    QTest::newRow("lobby-meta: members in order, any element after the first member")
        << wrapped("get", R"(<lobby-meta meeting-id="m"><size>3</size><members><x/><member client-jid="a@d" join-ts="1"><name>A</name></member><guest client-jid="b@d"/></members></lobby-meta>)")
        << wrapped("get", R"(<lobby-meta meeting-id="m"><size>3</size><members><member client-jid="a@d" join-ts="1"><name>A</name></member><member client-jid="b@d"><name></name></member></members></lobby-meta>)");
    // Here the size is written even when it is 0, unlike the lobby element of the create-meeting
    // and receiver-jid rows.
    QTest::newRow("lobby-meta without size or members")
        << wrapped("get", R"(<lobby-meta meeting-id="m"/>)")
        << wrapped("get", R"(<lobby-meta meeting-id="m"><size>0</size></lobby-meta>)");
}

// The leading :: is needed because inside the class the plain name means this slot, which takes no
// argument. The comparison is textual, so attribute order and spacing count too.
void TestMeetingsIq::rewrite()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    const QDomElement element = xmpp::parseStanzaXml(input);
    QVERIFY(!element.isNull());
    QCOMPARE(::rewrite(element), output);
}

// Every attribute value and text the class writes back below its wrapper shows in its debug print
// (the expiry time stamp is printed as a date).
void TestMeetingsIq::printShowsEveryWrittenValue()
{
    QFETCH(QString, input);
    const QDomElement element = xmpp::parseStanzaXml(input);
    // The variable is already in scope in its own initialiser and hides the function, so the
    // function has to be reached through ::.
    const std::optional<QString> print = ::print(element);
    // The lobby-exited notice has no debug print.
    if (!print.has_value())
        return;
    const QString &printed = *print;
    // The values to look for come from the rewritten text, not from the input. Something the class
    // drops, such as the client-jid of lobby-joined, is therefore not demanded of the print.
    const QDomElement written = xmpp::parseStanzaXml(::rewrite(element));
    // Two steps down, from iq through meetings to the class element, so the attributes of the iq
    // and the wrapper's ts are not checked.
    QList<QDomElement> pending{written.firstChildElement().firstChildElement()};
    // Walks the tree with a stack instead of recursion. Null elements mark the end of a row of
    // siblings or of a branch and are skipped when taken off.
    while (!pending.isEmpty()) {
        const QDomElement e = pending.takeLast();
        if (e.isNull())
            continue;
        QStringList values;
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            if (attributes.item(i).nodeName() != QLatin1String("expiry-ts"))
                values << attributes.item(i).nodeValue();
        }
        // text() joins the text of all descendants, so only elements without child elements are
        // asked. For the lobby-meta row with size 3 and a member named A, the class element itself
        // would give "3A", which matches no single value.
        if (e.firstChildElement().isNull())
            values << e.text();
        // A plain substring test leaves the layout of the print free. An empty value, such as the
        // name of a nameless member, is contained in any string and passes.
        for (const QString &value : values)
            QVERIFY2(printed.contains(value), qPrintable(QStringLiteral("\"%1\" not printed:\n%2").arg(value, printed)));
        // The child is pushed last and taken first, so a subtree is finished before the next
        // sibling is visited.
        pending << e.nextSiblingElement() << e.firstChildElement();
    }
}

void TestMeetingsIq::managerConsumesOnlyItsIqs()
{
    XMPPMeetingsManager manager;
    QCOMPARE(manager.discoveryFeatures(), QStringList{NS});
    // The spies must be attached before the first stanza is handled, since they record only what
    // is emitted while they exist.
    QSignalSpy receiverJid(&manager, &XMPPMeetingsManager::receiverJidIqReceived);
    QSignalSpy rejected(&manager, &XMPPMeetingsManager::rejectedFromLobbyIqReceived);
    // Among requests and answers the IQ type does not matter to the manager; an error answer
    // other than the service's own error form is left to the client, which matches it by id.
    QVERIFY(manager.handleStanza(xmpp::parseStanzaXml(wrapped("get", R"(<receiver-jid meeting-id="m" status="x"/>)"))));
    // The same payload as the line before, differing only in type="error". The count of 1 below
    // confirms that this one emitted no signal either.
    QVERIFY(!manager.handleStanza(xmpp::parseStanzaXml(wrapped("error", R"(<receiver-jid meeting-id="m" status="x"/>)"))));
    QVERIFY(manager.handleStanza(xmpp::parseStanzaXml(wrapped("set", R"(<rejected-from-lobby meeting-id="m" method="x"/>)"))));
    // The right wrapper is not enough: without a known class element inside, the manager leaves
    // the stanza to others.
    QVERIFY(!manager.handleStanza(xmpp::parseStanzaXml(wrapped("set", "<unknown/>"))));
    // Has to come before the access below, because first() must not be called on an empty list.
    // QCOMPARE leaves the test when it fails.
    QCOMPARE(receiverJid.count(), 1);
    const auto value = receiverJid.first().first().value<ReceiverJidIq>();
    // The type comes from the stanza, which was a get, although the receiver-jid rows elsewhere
    // use result.
    QCOMPARE(value.type(), xmpp::Iq::Get);
    QCOMPARE(value.id(), QStringLiteral("i1"));
    QCOMPARE(value.from(), QStringLiteral("svc"));
    QCOMPARE(value.ts().toMSecsSinceEpoch(), Q_INT64_C(1700000000123));
    QCOMPARE(rejected.count(), 1);
}

// Malformed numbers and addresses fall back to neutral values without discarding the service that
// holds them. The second half then shows what happens when one value parses two stanzas.
void TestMeetingsIq::servicesAndNumbers()
{
    ReceiverJidIq value;
    value.parse(xmpp::parseStanzaXml(wrapped(
        "result",
        R"(<receiver-jid meeting-id="m" status="ongoing"><services><service name="n" host="not-an-address" port="99999"/><service host="fe80::1" port="x"/></services><lobby><size>7</size></lobby></receiver-jid>)")));
    // Both services count, even though the first has a bad host and port and the second has no
    // name and a bad port.
    QCOMPARE(value.services().size(), 2);
    QVERIFY(value.services().at(0).address().isNull());
    // 99999 is above 65535, the largest quint16. It must read as 0 and not wrap around to 34463.
    QCOMPARE(value.services().at(0).port(), quint16(0));
    QCOMPARE(value.services().at(1).address(), QHostAddress(QStringLiteral("fe80::1")));
    QCOMPARE(value.services().at(1).port(), quint16(0));
    QCOMPARE(value.lobbySize(), 7);
    // Parsing appends to what the value already holds.
    value.parse(xmpp::parseStanzaXml(wrapped("result", R"(<receiver-jid meeting-id="m" status="s"><services><service name="c"/></services></receiver-jid>)")));
    // Two services from the first stanza plus one from the second. A caller who wants only the
    // latest stanza's services needs a fresh value.
    QCOMPARE(value.services().size(), 3);
    // The second stanza has no lobby element, so the size from the first one stays in place.
    QCOMPARE(value.lobbySize(), 7);
}

// A ts of -1 is a marker, not an expected time: it says that the date given to the constructor
// must still be there after parsing.
void TestMeetingsIq::meetingError_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("meetingType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("ts");
    QTest::newRow("full") << R"(<error code="409" type="cancel"><meetings ts="4102444800000" type="busy">in use</meetings></error>)"
                          << 409 << "cancel" << "busy" << "in use" << Q_INT64_C(4102444800000);
    QTest::newRow("empty code and ts keep their start values")
        << R"(<error code="" type="wait"><meetings ts="" type="t"/></error>)" << 0 << "wait" << "t" << "" << qint64(-1);
    // Text that merely starts with digits is no number: "4o4" gives 0, not 4. An empty inner type
    // is accepted and read as empty.
    QTest::newRow("code not a number") << R"(<error code="4o4" type="cancel"><meetings ts="5" type=""/></error>)"
                                       << 0 << "cancel" << "" << "" << qint64(5);
}

void TestMeetingsIq::meetingError()
{
    QFETCH(QString, error);
    QFETCH(int, code);
    QFETCH(QString, type);
    QFETCH(QString, meetingType);
    QFETCH(QString, message);
    QFETCH(qint64, ts);
    // 123 ms is neither the epoch nor a time stamp used in the rows, so a date that was kept can
    // be told from one that was reset to 0.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(123);
    MeetingErrorIq value(start);
    value.parse(xmpp::parseStanzaXml(iq("error", error)));
    QCOMPARE(value.errorCode(), code);
    QCOMPARE(value.errorType(), type);
    QCOMPARE(value.meetingType(), meetingType);
    QCOMPARE(value.meetingMessage(), message);
    // Resolves the marker: the row with -1 expects 123, the row with 5 expects 5.
    QCOMPARE(value.meetingTs().toMSecsSinceEpoch(), ts < 0 ? start.toMSecsSinceEpoch() : ts);
}

void TestMeetingsIq::writeFromValues()
{
    // What the client sends: the request classes built from values.
    const QDateTime ts = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(3000000000000));
    // The empty second argument and the lobby of size 0 are there to be left out: the expected
    // text has neither a quillon-version attribute nor a lobby element.
    CreateMeetingIq create(QStringLiteral("1.0"), QString(),
                           {halcyon::ServiceDefinition(QStringLiteral("ws"), QStringLiteral("10.1.2.3"), QStringLiteral("8443"))},
                           QStringLiteral("Quillon"), Lobby(0));
    // Time stamp and id are set by hand because a fresh value takes the current time and a new id,
    // which no fixed text could match.
    create.setTs(ts);
    create.setId(QStringLiteral("c1"));
    QCOMPARE(create.type(), xmpp::Iq::Set);
    // No receiver or sender was set, so the iq element has no to or from attribute instead of
    // empty ones.
    QCOMPARE(create.toXmlString(),
             QStringLiteral(R"(<iq id="c1" type="set"><meetings xmlns="%1" ts="3000000000000"><create-meeting api-version="1.0" branding="Quillon"><services><service name="ws" host="10.1.2.3" port="8443"/></services></create-meeting></meetings></iq>)").arg(NS));

    JoinLobbyIq join(QStringLiteral("m"), QString(), QString());
    join.setTs(ts);
    join.setId(QStringLiteral("j1"));
    // An empty branding is left out, so the service side would not recognise this request.
    QCOMPARE(join.toXmlString(),
             QStringLiteral(R"(<iq id="j1" type="set"><meetings xmlns="%1" ts="3000000000000"><join-lobby meeting-id="m"><name></name></join-lobby></meetings></iq>)").arg(NS));
    QVERIFY(!JoinLobbyIq::isJoinLobbyIq(xmpp::parseStanzaXml(join.toXmlString())));

    // Fresh values get fresh ids and the current time.
    const RequestReceiverJidIq a, b;
    QVERIFY(a.id() != b.id());
    // Allows five seconds in either direction, as the clock moves on between building the value
    // and this comparison.
    QVERIFY(qAbs(a.ts().msecsTo(QDateTime::currentDateTime())) < 5000);
    // The remaining checks pin the IQ type that a value has before anything is parsed or set. It
    // differs by class: a request for the receiver JID is a get, a created meeting is a result.
    QCOMPARE(a.type(), xmpp::Iq::Get);
    QCOMPARE(LobbyJoinedIq().type(), xmpp::Iq::Get);
    QCOMPARE(MeetingCreatedIq().type(), xmpp::Iq::Result);
}

// Runs the tests under a core application without GUI support, so no display is needed.
QTEST_GUILESS_MAIN(TestMeetingsIq)
#include "tst_meetingsiq.moc"
