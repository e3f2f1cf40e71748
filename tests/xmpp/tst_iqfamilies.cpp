// The media, peer-signalling and device-management IQ families over XML text: one table per
// family (recognised class, the IQ written back after parsing, near misses), the order in which
// the peer-signalling recognisers are tried, fresh IQs of every class being recognised by the
// receiving side, the media JSON forms and the device-management answers.

#include "iqcases.h"

#include <xmpp/iq/device/deviceinfoiq.h>
#include <xmpp/iq/device/lumoraiq.h>
#include <xmpp/iq/device/xmpplumoramanager.h>
#include <xmpp/iq/media/mediaiq.h>
#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace xmpp::iq;

namespace {
// Fills the table of the data slot that calls it. The column names and types must match the QFETCH
// lines in checkCase, which looks them up by name at run time.
void addCases(const QList<iqcases::Case> &cases)
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("recognisedAs");
    QTest::addColumn<QString>("written");
    for (const iqcases::Case &c : cases)
        QTest::newRow(qPrintable(c.name)) << c.input << c.recognisedAs << c.written;
}

// The whole test for one row of a family table. The checks return from this function when they
// fail, which ends the slot too because each slot does nothing after the call.
void checkCase()
{
    QFETCH(QString, input);
    QFETCH(QString, recognisedAs);
    QFETCH(QString, written);
    const QDomElement element = xmpp::parseStanzaXml(input);
    // Without this check, a near miss whose text gave no element at all could pass as correctly
    // not recognised.
    QVERIFY(!element.isNull());
    QCOMPARE(iqcases::recognise(element), recognisedAs);
    // A near miss ends here: no class is named, so there is nothing to write back.
    if (recognisedAs.isEmpty())
        return;
    // The text is compared exactly, so the order of the attributes and the leaving out of empty
    // ones are part of what a case fixes.
    QCOMPARE(iqcases::rewrite(recognisedAs, element), written);
    // What this side writes, the other side recognises as the same class.
    QCOMPARE(iqcases::recognise(xmpp::parseStanzaXml(written)), recognisedAs);
}

// The IQ as text with its time stamp replaced by T.
QString text(const xmpp::Stanza &stanza)
{
    // The time stamp differs from run to run, so it is masked before a comparison with fixed text.
    // The pattern needs at least one digit, so an empty ts stays visible as ts="".
    return stanza.toXmlString().replace(QRegularExpression(QStringLiteral(R"(ts="\d+")")), QStringLiteral(R"(ts="T")"));
}
} // namespace

// Qt Test runs the slot ending in _data first and then the slot of the same name once for each row
// it added. The family tables share addCases and checkCase; the slots below them test what one
// table row cannot show, such as changed attributes, order, defaults, JSON and signals.
class TestIqFamilies : public QObject
{
    Q_OBJECT

private slots:
    // A further family needs such a pair: a data slot that names its table, and a slot with the
    // same name without the suffix. Without the data slot, the fetches in checkCase would find no
    // columns.
    void callIqs_data() { addCases(iqcases::callCases()); }
    void callIqs() { checkCase(); }
    void remoteControlIqs_data() { addCases(iqcases::remoteControlCases()); }
    void remoteControlIqs() { checkCase(); }
    void lobbyTeacherIqs_data() { addCases(iqcases::lobbyTeacherCases()); }
    void lobbyTeacherIqs() { checkCase(); }
    void activeDisplayIqs_data() { addCases(iqcases::activeDisplayCases()); }
    void activeDisplayIqs() { checkCase(); }
    void screenMuteIqs_data() { addCases(iqcases::screenMuteCases()); }
    void screenMuteIqs() { checkCase(); }
    void fileSharingIqs_data() { addCases(iqcases::fileSharingCases()); }
    void fileSharingIqs() { checkCase(); }
    void negotiationIqs_data() { addCases(iqcases::negotiationCases()); }
    void negotiationIqs() { checkCase(); }
    void presentationIqs_data() { addCases(iqcases::presentationCases()); }
    void presentationIqs() { checkCase(); }
    void capabilitiesIqs_data() { addCases(iqcases::capabilitiesCases()); }
    void capabilitiesIqs() { checkCase(); }
    void broadcastIqs_data() { addCases(iqcases::broadcastCases()); }
    void broadcastIqs() { checkCase(); }
    void displayControlIqs_data() { addCases(iqcases::displayControlCases()); }
    void displayControlIqs() { checkCase(); }
    void meetingConnectionIqs_data() { addCases(iqcases::meetingConnectionCases()); }
    void meetingConnectionIqs() { checkCase(); }
    void mediaIqs_data() { addCases(iqcases::mediaCases()); }
    void mediaIqs() { checkCase(); }
    void deviceIqs_data() { addCases(iqcases::deviceCases()); }
    void deviceIqs() { checkCase(); }

    void comparisonSeesEveryWrittenValue_data();
    void comparisonSeesEveryWrittenValue();
    void printShowsEveryWrittenValue_data();
    void printShowsEveryWrittenValue();
    void recognitionOrder_data();
    void recognitionOrder();
    void freshIqsAreRecognised_data();
    void freshIqsAreRecognised();
    void signalingWrites_data();
    void signalingWrites();
    void mediaFromJson_data();
    void mediaFromJson();
    void mediaListToJson();
    void deviceWrites_data();
    void deviceWrites();
    void deviceInfoWithoutSecrets();
    void managers();
};

// Each row: a recognised peer-signalling case whose class has a comparison. Each attribute of the
// class's element (and of its child elements) is changed in turn; when the IQ written back
// changes, the comparison must tell the two apart, and an unchanged IQ compares equal to itself.
void TestIqFamilies::comparisonSeesEveryWrittenValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("className");
    // The probe's child does not matter. It is parsed only to learn whether the class has a
    // comparison at all, which shows in whether a value comes back.
    const QDomElement probe = xmpp::parseStanzaXml(iqcases::signaling(QStringLiteral("set"), QStringLiteral("<x/>")));
    for (const iqcases::Case &c : iqcases::allCases()) {
        // Keeps the recognised cases of the peer-signalling family. The namespace is searched in
        // the text, so cases of the media and device families drop out here.
        if (!c.input.contains(iqcases::kSignalingNs) || c.recognisedAs.isEmpty())
            continue;
        // A class without a comparison gives no value and gets no row, since the test could not
        // ask it anything.
        if (!iqcases::sameAfterParse(c.recognisedAs, probe, probe).has_value())
            continue;
        QTest::newRow(qPrintable(c.name)) << c.input << c.recognisedAs;
    }
}

// Changes one attribute at a time in a copy of the case and uses the written form as the judge: if
// the class writes something different, its comparison must say different. An attribute newly
// added to a class is therefore covered as soon as a case in the tables carries it.
void TestIqFamilies::comparisonSeesEveryWrittenValue()
{
    QFETCH(QString, input);
    QFETCH(QString, className);
    const QDomElement original = xmpp::parseStanzaXml(input);
    // Besides checking equality with itself, this makes sure that a value comes back, which the
    // later call of value() relies on.
    QCOMPARE(iqcases::sameAfterParse(className, original, original), std::optional<bool>(true));
    // The form every changed copy is measured against.
    const QString written = iqcases::rewrite(className, original);
    // The class's element and every element below it, each as its path of child indexes.
    QList<QList<int>> paths{{0, 0}};
    // Follows child indexes down from the iq: in the starting path the first 0 is the wrapper and
    // the second 0 the class's element. The indexes count all nodes, text included, so the case
    // must have nothing before either of them.
    const auto at = [](QDomNode node, const QList<int> &path) {
        for (int index : path)
            node = node.childNodes().at(index);
        return node.toElement();
    };
    // The list grows while it is walked, so the loop uses an index and reads the size anew each
    // turn. For a class element holding users with one user, {0, 0} adds {0, 0, 0}, which in turn
    // adds {0, 0, 0, 0}.
    for (int i = 0; i < paths.size(); ++i) {
        const QDomNodeList children = at(original, paths.at(i)).childNodes();
        for (int c = 0; c < children.count(); ++c) {
            // Text and CDATA have no attributes and are passed over, but they keep their index, so
            // the paths still lead to the right nodes.
            if (children.at(c).isElement())
                paths.append(paths.at(i) + QList<int>{c});
        }
    }
    for (const QList<int> &path : paths) {
        // Read from the original, which stays unchanged throughout, so the loop over its
        // attributes is not disturbed by the edits.
        const QDomNamedNodeMap attributes = at(original, path).attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            const QString before = attributes.item(i).nodeValue();
            // A presentation user's maximized flag is a display state, left out of the comparison.
            if (path.size() > 2 && name == QLatin1String("maximized"))
                continue;
            // Adding a 7 alters numbers and texts: "1" becomes "17" and an empty value becomes
            // "7". For a flag that may not be enough, as "false7" can still be read as false, so
            // both words are tried; one of them is the opposite of the present value.
            for (const QString &after : {before + QLatin1String("7"), QStringLiteral("true"), QStringLiteral("false")}) {
                // Assigning a QDomElement just makes another handle to the same node. The deep
                // clone is what keeps one change from leaking into the original and into the
                // following turns.
                const QDomElement changed = original.cloneNode(true).toElement();
                // The element that comes back from the path walk is a handle too, so setting the
                // attribute on it alters the copy.
                at(changed, path).setAttribute(name, after);
                // The same written text means the class does not keep this attribute, or reads the
                // new value as the old one. The comparison then has no difference to find.
                if (iqcases::rewrite(className, changed) == written)
                    continue;
                // The message names the attribute and the value tried, because one row runs
                // through many changes and the row name alone would not tell which one failed.
                QVERIFY2(!iqcases::sameAfterParse(className, original, changed).value(),
                         qPrintable(QStringLiteral("%1=\"%2\" is not compared").arg(name, after)));
            }
        }
    }
}

// Each row: a recognised case whose class has a debug print. Every attribute value the class
// writes back below its wrapper shows in the print.
void TestIqFamilies::printShowsEveryWrittenValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("className");
    for (const iqcases::Case &c : iqcases::allCases()) {
        // Takes cases from all families, not just peer-signalling. Near misses are tested first,
        // so an empty class name is not passed on to be printed.
        if (c.recognisedAs.isEmpty() || !iqcases::printed(c.recognisedAs, xmpp::parseStanzaXml(c.input)).has_value())
            continue;
        QTest::newRow(qPrintable(c.name)) << c.input << c.recognisedAs;
    }
}

// Looks for the values in the written form, not in the input, so attributes that the class ignores
// are not asked of its print.
void TestIqFamilies::printShowsEveryWrittenValue()
{
    QFETCH(QString, input);
    QFETCH(QString, className);
    const QDomElement element = xmpp::parseStanzaXml(input);
    const QString print = iqcases::printed(className, element).value();
    const QDomElement written = xmpp::parseStanzaXml(iqcases::rewrite(className, element));
    // The first step down is the wrapper and the second the class's element. Starting there leaves
    // out the wrapper's own attributes, such as ts and from.
    QList<QDomElement> pending{written.firstChildElement().firstChildElement()};
    while (!pending.isEmpty()) {
        const QDomElement e = pending.takeLast();
        // Next siblings and first children are pushed without a check, so the end of each list of
        // elements arrives here as a null element.
        if (e.isNull())
            continue;
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QString value = attributes.item(i).nodeValue();
            // This is a search for a substring: an empty value is found in every text, and a short
            // one such as "1" may be found inside another value. Distinctive values in the cases
            // make this check stronger.
            QVERIFY2(print.contains(value), qPrintable(QStringLiteral("%1=\"%2\" not printed:\n%3")
                                                           .arg(attributes.item(i).nodeName(), value, print)));
        }
        // Following the next sibling and the first child of each element reaches the whole tree
        // below the wrapper, with no need for recursion.
        pending << e.nextSiblingElement() << e.firstChildElement();
    }
}

// Each row: a wrapper holding the child of a class and the child of the class tried right after
// it (in the later class's position first); the earlier class wins.
void TestIqFamilies::recognitionOrder_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The expected order is kept by hand with the cases, apart from the manager's own list, so a
    // change in either one shows up.
    const QList<iqcases::ClassEntry> order = iqcases::signalingRecognitionOrder();
    QStringList names;
    for (const auto &entry : order)
        names << entry.name;
    // Compared while the rows are being made: if the lists differ, the function returns here and
    // no rows are added. A new signalling class must be entered in both lists at the same
    // position.
    QCOMPARE(XMPPQuillonSignalingManager::recognitionOrder(), names);
    // Neighbours are enough to pin the order: three classes A, B and C give the rows "A before B"
    // and "B before C". The later class's child comes first in the text, so a recogniser that went
    // by document order would name the wrong class.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QTest::newRow(qPrintable(order.at(i).name + QLatin1String(" before ") + order.at(i + 1).name))
            << iqcases::signaling(QStringLiteral("set"), order.at(i + 1).minimalChild + order.at(i).minimalChild)
            << order.at(i).name;
    }
    // Each child is also tried by itself in an IQ of type get, while the pairs above use set, so
    // recognition may not depend on the type being set.
    for (const auto &entry : order) {
        QTest::newRow(qPrintable(entry.name + QLatin1String(" alone"))) << iqcases::signaling(QStringLiteral("get"), entry.minimalChild)
                                                                        << entry.name;
    }
    QTest::newRow("a child not in the table") << iqcases::signaling(QStringLiteral("set"), QStringLiteral("<wave/>")) << "";
    // The wrapper and its child would be recognised in an iq; only the outer element differs, so
    // the result has to be empty.
    QTest::newRow("a message carrying the wrapper")
        << QStringLiteral(R"(<message><quillon-signaling xmlns="%1" ts="" from="" to="" source=""><call-up call-id=""/></quillon-signaling></message>)")
               .arg(iqcases::kSignalingNs)
        << "";
}

void TestIqFamilies::recognitionOrder()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Asks the signalling manager itself, not the helper that goes through all families, so a
    // match in another family cannot hide a miss here.
    QCOMPARE(XMPPQuillonSignalingManager::recognisedClass(xmpp::parseStanzaXml(input)), expected);
}

void TestIqFamilies::freshIqsAreRecognised_data()
{
    QTest::addColumn<QString>("className");
    // The rows come from the list of class names, so a class added to that list is tested here
    // without a new row.
    for (const QString &name : iqcases::classNames())
        QTest::newRow(qPrintable(name)) << name;
}

// A default IQ (empty uids, empty texts) is written so that the receiving side still recognises it.
void TestIqFamilies::freshIqsAreRecognised()
{
    QFETCH(QString, className);
    // Guards attributes that recognition depends on: if a class left one out because its value is
    // empty, the receiving side would no longer know the IQ.
    const QString written = iqcases::writtenDefault(className);
    QCOMPARE(iqcases::recognise(xmpp::parseStanzaXml(written)), className);
}

void TestIqFamilies::signalingWrites_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    // Builds the expected text around the class's element. The addresses are empty because the
    // fresh IQs set none. All three arguments are replaced in one pass, so a percent sign inside
    // the content would not be taken for a placeholder.
    const auto w = [](const QString &inner, const char *type = "set") {
        return QStringLiteral(R"(<iq id="x" type="%1"><quillon-signaling xmlns="%2" ts="T" from="" to="" source="">%3</quillon-signaling></iq>)")
            .arg(QLatin1String(type), iqcases::kSignalingNs, inner);
    };
    // Takes the IQ by value, so fixing the id changes a copy and an object can be used for several
    // rows. The fixed id and the masked time stamp make the text the same on every run.
    const auto fresh = [](auto iq) {
        iq.setId(QStringLiteral("x"));
        return text(iq);
    };
    QTest::newRow("call-up") << fresh(CallUpIq()) << w(R"(<call-up call-id=""/>)");
    // No type is set here, so the row shows that the class itself starts as a result, unlike the
    // call-up above, which starts as a set.
    QTest::newRow("begin-remote-control-response is a result") << fresh(BeginRemoteControlResponseIq())
                                                               << w(R"(<begin-remote-control-response value="false"/>)", "result");
    QTest::newRow("become-active-display-response leaves an empty target out")
        << fresh(BecomeActiveDisplayResponseIq()) << w(R"(<become-active-display-response value="false"/>)");
    // The same object serves two rows. The text of the first is made before the user is added, so
    // the order of these statements matters.
    SetTeacherIq teacher;
    teacher.setTarget(QStringLiteral("u2"));
    // The users element is written even when the list is empty.
    QTest::newRow("set-teacher: teacher 1 and an empty users list") << fresh(teacher)
                                                                    << w(R"(<set-teacher target="u2" teacher="1"><users/></set-teacher>)");
    LobbyUserElement user;
    user.setClientUid(QStringLiteral("a"));
    teacher.addUser(user);
    QTest::newRow("set-teacher with a user") << fresh(teacher)
                                             << w(R"(<set-teacher target="u2" teacher="1"><users><user client-uid="a"/></users></set-teacher>)");
    QTest::newRow("set-connection-status defaults to 1") << fresh(SetConnectionStatusIq())
                                                         << w(R"(<set-connection-status target="" connection-status="1"/>)");
    // The record's connection-status starts at 0, while SetConnectionStatusIq above starts at 1.
    // The muted-mic flag starts as true, and the other flags as false.
    QTest::newRow("client-info with a default record") << fresh(ClientInfoIq())
        << w(R"(<client-info client-jid="" uid="" name="" width="-1" height="-1" device-type="" device-os="" receiver="false" active-display="false" rotate="0" muted-screen="false" muted-mic="true" touchback-control="false" teacher="0" reconnect-allow="false" connection-status="0" preview-screen-allow="false"/>)");
    QTest::newRow("become-active-display with empty target and name") << fresh(BecomeActiveDisplayIq()) << w("<become-active-display/>");
    // The lambda is there to set the type inside the expression. As a result the IQ still repeats
    // the action, track and client, and it carries the success flag as well.
    QTest::newRow("moderator-preview-screen result keeps its shape")
        << fresh([] { ModeratorPreviewScreenIq iq(QStringLiteral("start"), QStringLiteral("t"), QStringLiteral("u")); iq.setType(xmpp::Iq::Result); return iq; }())
        << w(R"(<moderator-preview-screen action="start" track-uuid="t" client-uid="u" success="false"/>)", "result");
    // Sizes that were not set are written as -1 and not left out.
    QTest::newRow("set-screen-size defaults") << fresh(SetScreenSizeIq()) << w(R"(<set-screen-size width="-1" height="-1"/>)");
    QTest::newRow("share-file-response refusing") << fresh(ShareFileResponseIq())
                                                   << w(R"(<share-file-response filename="" accepted="false"/>)");
    // A session description needs its line ends kept, which is why the body is expected in CDATA
    // with the carriage return intact. The expected text uses an ordinary string literal, because
    // a raw one would hold a backslash and a letter in place of each line end.
    WebrtcNegotiationIq offer;
    offer.setSignalingType(QStringLiteral("offer"));
    offer.setCallId(QStringLiteral("c"));
    offer.setBody(QStringLiteral("v=0\r\n"));
    QTest::newRow("offer: no sdp-m-id, index -1, CDATA body") << fresh(offer)
        << w("<webrtc-negotiation type=\"offer\" call-id=\"c\" sdp-m-line-index=\"-1\"><![CDATA[v=0\r\n]]></webrtc-negotiation>");
    // The id attribute is in camel case, unlike the hyphenated names around it. Sharing audio is
    // on by default, and the empty users list is written.
    QTest::newRow("presentation defaults") << fresh(PresentationIq())
                                           << w(R"(<presentation message="" presentationId="" share-audio="true"><users/></presentation>)");
    // Fixes the order of the whole attribute list. The two limits start differently: max-users at
    // -1 and max-users-grid-view at 0.
    QTest::newRow("result-capabilities defaults") << fresh(ResultCapabilitiesIq())
        << w(R"(<result-capabilities active-display-allow="false" audio-allow="false" camera-allow="false" file-share-allow="false" realtime-stats-enabled="false" whiteboard-allow="false" login-as-teacher-allow="false" moderator-mode="false" lobby-mode="false" pin-enabled="false" max-users="-1" pixlane-allow="false" broadcast-to-displays-allow="false" remote-control-allow="false" teacher-in-moderator-allow="false" teacher-in-lobby-allow="false" grid-maximize-allow="false" reconnect-allow="false" max-users-grid-view="0" preview-screen-allow="false" moderator-preview-screen-allow="false"/>)");
    QTest::newRow("connect-bcast-to-display-response is a result") << fresh(ConnectBcastToDisplayResponseIq())
        << w(R"(<connect-bcast-to-display-response display-node="" ack="false" error-code="0"/>)", "result");
    // An empty reason disappears, but an empty display-node is still written.
    QTest::newRow("disconnected-bcast-to-display leaves an empty reason out") << fresh(DisconnectedBcastToDisplayIq())
                                                                              << w(R"(<disconnected-bcast-to-display display-node=""/>)");
    QTest::newRow("airplay-rotate 0") << fresh(AirplayRotateIq()) << w(R"(<airplay-rotate angle="0"/>)");
    QTest::newRow("share-file-cancel") << fresh(ShareFileCancelIq()) << w("<share-file-cancel/>");
}

void TestIqFamilies::signalingWrites()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    // Both texts were made in the data slot, so what is left is an exact comparison in which
    // attribute order and empty elements count.
    QCOMPARE(written, expected);
}

void TestIqFamilies::mediaFromJson_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("json");
    // Holds the number of the IQ type as an int, so these rows would have to follow if the values
    // of the enum changed.
    QTest::addColumn<int>("type");
    // Empty means that the JSON names no request to answer, and the built IQ must then have an id
    // of its own.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("child");
    QTest::newRow("stopMedia") << "StopMediaIq" << QByteArray(R"({"from":"u1","to":"u2","mediaId":"v"})") << 2 << ""
                               << R"(<stopMedia mediaId="v"/>)";
    // The id in the JSON is the id of the add being answered. It becomes the IQ's own id and turns
    // the type from 2, as in the next row, into 3.
    QTest::newRow("mediaAdded answering an add") << "MediaAddedIq" << QByteArray(R"({"from":"u1","to":"u2","mediaId":"v","id":"add-1"})")
                                                 << 3 << "add-1" << R"(<mediaAdded mediaId="v"/>)";
    // An empty id counts as no id: the IQ is not an answer and gets a fresh id, not an empty one.
    QTest::newRow("mediaAdded without id") << "MediaAddedIq" << QByteArray(R"({"from":"u1","to":"u2","mediaId":"v","id":""})") << 2
                                           << "" << R"(<mediaAdded mediaId="v"/>)";
    QTest::newRow("mediaError answering an add") << "MediaErrorIq"
                                                 << QByteArray(R"({"from":"u1","to":"u2","mediaId":"v","id":"add-1","errorCode":7})") << 0
                                                 << "add-1" << R"(<mediaError mediaId="v" errorCode="7"/>)";
    // The names differ between the two forms: "muted" in JSON becomes the attribute "mute" in this
    // element.
    QTest::newRow("muteMedia") << "MuteMediaIq" << QByteArray(R"({"from":"u1","to":"u2","mediaId":"v","muted":true})") << 2 << ""
                               << R"(<muteMedia mediaId="v" mute="true"/>)";
    // The localUrl given in the JSON is not written, so a path on this machine does not reach the
    // peer.
    QTest::newRow("addMedia") << "AddMediaIq"
                              << QByteArray(R"({"from":"u1","to":"u2","media":{"id":"w","type":3,"status":3,"name":"site","url":"https://x","localUrl":"/tmp/x"}})")
                              << 2 << "" << R"(<addMedia><media id="w" type="3" status="3" name="site" url="https://x"/></addMedia>)";
    // The list keeps its length: the 7 becomes an empty media element in its place. A muted value
    // of false is written because it was given.
    QTest::newRow("mediaList: an element that is no object is an empty item") << "MediaListIq"
        << QByteArray(R"({"from":"u1","to":"u2","mediaList":[{"id":"a","type":1,"fileSize":10,"muted":false},7]})") << 2 << ""
        << R"(<mediaList><media id="a" type="1" fileSize="10" muted="false"/><media/></mediaList>)";
    // Numbers a 64-bit integer cannot hold are left out, not turned into some other number.
    QTest::newRow("addMedia: numbers beyond 64 bits") << "AddMediaIq"
        << QByteArray(R"({"from":"u1","to":"u2","media":{"id":"w","type":-1e300,"status":3,"name":"big","fileSize":3.0333e28}})")
        << 2 << "" << R"(<addMedia><media id="w" status="3" name="big"/></addMedia>)";
    // 9007199254740992 is 2 to the power 53, the point up to which a JSON number held as a double
    // is exact for every whole number. The attributes come out in the class's order, type before
    // fileSize, whatever their order in the JSON.
    QTest::newRow("addMedia: the largest sizes") << "AddMediaIq"
        << QByteArray(R"({"from":"u1","to":"u2","media":{"id":"w","fileSize":9007199254740992,"type":-9007199254740992}})")
        << 2 << "" << R"(<addMedia><media id="w" type="-9007199254740992" fileSize="9007199254740992"/></addMedia>)";
}

void TestIqFamilies::mediaFromJson()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, json);
    QFETCH(int, type);
    QFETCH(QString, id);
    QFETCH(QString, child);
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // The fromJson functions belong to unrelated types, so each is wrapped in a function of one
    // common shape that returns the masked text and hands out the type and the id. A row with a
    // new class name needs an entry here: a missing one gives an empty function, and calling that
    // throws.
    static const QHash<QString, std::function<QString(const QJsonObject &, int *, QString *)>> builders = {
        {"StopMediaIq", [](const QJsonObject &o, int *t, QString *i) { auto iq = StopMediaIq::fromJson(o); *t = iq.type(); *i = iq.id(); return text(iq); }},
        {"MediaAddedIq", [](const QJsonObject &o, int *t, QString *i) { auto iq = MediaAddedIq::fromJson(o); *t = iq.type(); *i = iq.id(); return text(iq); }},
        {"MediaErrorIq", [](const QJsonObject &o, int *t, QString *i) { auto iq = MediaErrorIq::fromJson(o); *t = iq.type(); *i = iq.id(); return text(iq); }},
        {"MuteMediaIq", [](const QJsonObject &o, int *t, QString *i) { auto iq = MuteMediaIq::fromJson(o); *t = iq.type(); *i = iq.id(); return text(iq); }},
        {"AddMediaIq", [](const QJsonObject &o, int *t, QString *i) { auto iq = AddMediaIq::fromJson(o); *t = iq.type(); *i = iq.id(); return text(iq); }},
        {"MediaListIq", [](const QJsonObject &o, int *t, QString *i) { auto iq = MediaListIq::fromJson(o); *t = iq.type(); *i = iq.id(); return text(iq); }},
    };
    // No row expects -1, so a builder that failed to set the type would be noticed.
    int builtType = -1;
    QString builtId;
    const QString written = builders.value(className)(object, &builtType, &builtId);
    QCOMPARE(builtType, type);
    if (id.isEmpty())
        QVERIFY(!builtId.isEmpty()); // a fresh id
    else
        QCOMPARE(builtId, id);
    // Only the wrapper and its content are compared, because the id outside them is newly made in
    // some rows. The wrapper's addresses come from the JSON's from and to.
    QVERIFY2(written.contains(QStringLiteral(R"(<media xmlns="%1" ts="T" from="u1" to="u2">%2</media>)").arg(iqcases::kMediaNs, child)),
             qPrintable(written));
    // Closes the circle: what was built from JSON must be recognised by a receiver as the class it
    // was built as.
    QCOMPARE(iqcases::recognise(xmpp::parseStanzaXml(written)), className);
}

void TestIqFamilies::mediaListToJson()
{
    // The file size of 3000000000 is beyond a signed 32-bit integer, whose largest value is
    // 2147483647, so it would come out wrong if it passed through one. The second item has few
    // attributes, to show that missing ones are left out of the JSON and not filled with defaults.
    MediaListIq list;
    list.parse(xmpp::parseStanzaXml(iqcases::media(QStringLiteral("set"),
        QStringLiteral(R"(<mediaList><media id="a" type="1" status="3" fileSize="3000000000" muted="true" name="clip"/><media id="b" muted="TRUE"/></mediaList>)"))));
    const QJsonArray array = MediaListIq::mediaListToJson(list.mediaList());
    // QJsonObject keeps its keys sorted, so fileSize comes before id here whatever the order in
    // the XML. The spelling "TRUE" is not accepted as true, and the second item therefore gives
    // false.
    QCOMPARE(QJsonDocument(array).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"fileSize":3000000000,"id":"a","muted":true,"name":"clip","status":3,"type":1},{"id":"b","muted":false}])"));
}

void TestIqFamilies::deviceWrites_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    // Unlike the signalling wrapper, this one carries a time stamp and no addresses.
    const auto c = [](const QString &inner, const char *type = "set") {
        return QStringLiteral(R"(<iq id="x" type="%1"><commands xmlns="%2" ts="T">%3</commands></iq>)").arg(QLatin1String(type), iqcases::kCommandsNs, inner);
    };
    // In an error the commands wrapper moves inside the error element, after the condition, and
    // not beside it.
    const auto e = [](const QString &code, const QString &type, const QString &condition, const QString &inner) {
        return QStringLiteral(R"(<iq id="x" type="error"><error code="%1" type="%2"><%3/><commands xmlns="%4" ts="T">%5</commands></error></iq>)")
            .arg(code, type, condition, iqcases::kCommandsNs, inner);
    };
    // Works on a copy, as in signalingWrites_data: it fixes the id, and text masks the time stamp.
    const auto fresh = [](auto iq) {
        iq.setId(QStringLiteral("x"));
        return text(iq);
    };
    // Setting a port counts as giving a proxy, even when the port is 0, while an empty device name
    // makes no device section. A section is thus written because of what was set, and not by one
    // rule for all values.
    GetDeviceInfoRequestIq get;
    get.setType(xmpp::Iq::Result);
    get.setDeviceName(QString());
    get.setProxyPort(0);
    QTest::newRow("empty device name unwritten; a port alone makes the proxy section")
        << fresh(get) << c(R"(<get-device-info><device-info><proxy port="0"/></device-info></get-device-info>)", "result");
    GetDeviceInfoRequestIq full;
    full.setType(xmpp::Iq::Result);
    full.setDeviceName(QStringLiteral("Room 1"));
    full.setCloudConnections(true);
    full.setFileSharing(false);
    full.setAirplay(true);
    full.setLockSettings(true);
    full.setBackgroundImageUrl(QStringLiteral("https://img"));
    full.setProxyType(QStringLiteral("SYSTEM"));
    full.setProxyUser(QStringLiteral("u"));
    // The audio flag decides the element's name. The second device, created with defaults, has no
    // flag that would name an element, so it leaves no trace in the list.
    auto mic = QSharedPointer<DeviceInfoElement::MediaDevice>::create();
    mic->audio = true;
    mic->id = QStringLiteral("a1");
    full.addMediaDevice(mic);
    full.addMediaDevice(QSharedPointer<DeviceInfoElement::MediaDevice>::create());
    QTest::newRow("sections in order, a device with neither flag skipped") << fresh(full)
        << c(R"(<get-device-info><device-info><device name="Room 1"/><cloud-connections enabled="true"/><file-sharing enabled="false"/><airplay enabled="true"/><lock-settings enabled="true"/><background-image url="https://img"/><proxy type="SYSTEM" user="u"/><media-devices><audio id="a1" selected="false"/></media-devices></device-info></get-device-info>)", "result");
    // The host is set on purpose: with this type it must not be written. The type of the IQ is
    // left alone and comes out as set.
    GetDeviceInfoRequestIq noProxy;
    noProxy.setProxyType(QStringLiteral("NO_PROXY"));
    noProxy.setProxyHost(QStringLiteral("h"));
    QTest::newRow("NO_PROXY writes the type only") << fresh(noProxy)
        << c(R"(<get-device-info><device-info><proxy type="NO_PROXY"/></device-info></get-device-info>)");
    // With PAC the url is written and the host, though set, is left out.
    GetDeviceInfoRequestIq pac;
    pac.setProxyType(QStringLiteral("PAC"));
    pac.setProxyPacUrl(QStringLiteral("http://pac"));
    pac.setProxyHost(QStringLiteral("h"));
    QTest::newRow("PAC") << fresh(pac) << c(R"(<get-device-info><device-info><proxy type="PAC" pac-url="http://pac"/></device-info></get-device-info>)");
    // A result merely confirms, so the device-info element inside it is not written.
    SetDeviceInfoRequestIq setResult;
    setResult.setType(xmpp::Iq::Result);
    QTest::newRow("set-device-info result with a default element") << fresh(setResult) << c("<set-device-info/>", "result");
    // With no failure marked the device-info element is still written, but empty.
    QTest::newRow("set-device-info error without failures") << fresh(SetDeviceInfoIqError())
                                                            << e("409", "cancel", "conflict", "<set-device-info><device-info/></set-device-info>");
    // The error flag decides whether a section appears, and a reason just adds to it. A proxy
    // failure without a reason gives a bare element, and the airplay reason without its flag gives
    // nothing. Proxy comes before net-interfaces although it was set later.
    SetDeviceInfoIqError failed;
    failed.setNetInterfacesError(true);
    failed.setNetInterfacesReason(QStringLiteral("no such interface"));
    failed.setProxyError(true);
    failed.setAirplayReason(QStringLiteral("not failed, not written"));
    QTest::newRow("set-device-info error, sections in order") << fresh(failed)
        << e("409", "cancel", "conflict", R"(<set-device-info><device-info><proxy/><net-interfaces reason="no such interface"/></device-info></set-device-info>)");
    QTest::newRow("update error") << fresh(UpdateIqError()) << e("400", "wait", "unexpected-request", "<update/>");
    // The name passed in becomes the element in the wrapper, so one error class can refuse any
    // command.
    QTest::newRow("refused command") << fresh(CommandRefusedIqError(QStringLiteral("get-device-info")))
                                     << e("403", "auth", "forbidden", "<get-device-info/>");
    QTest::newRow("update result") << fresh(UpdateIqResult()) << c("<update/>", "result");
    QTest::newRow("add-device-confirmation result") << fresh(AddDeviceConfirmationIqResult()) << c("<add-device-confirmation/>", "result");
    AddDeviceRequestIqResult added;
    added.setName(QStringLiteral("Room 1"));
    QTest::newRow("add-device-request result leaves an empty platform out") << fresh(added)
        << c(R"(<add-device-request name="Room 1"/>)", "result");
    // Whatever the command's timing values are, a result does not repeat them; the update in the
    // last row, which is a set, does write them.
    RebootIq rebootResult;
    rebootResult.setType(xmpp::Iq::Result);
    QTest::newRow("reboot of type result is written empty") << fresh(rebootResult) << c("<reboot/>", "result");
    QTest::newRow("update later") << fresh(UpdateIq()) << c(R"(<update immediate="false" when="0"/>)");
}

void TestIqFamilies::deviceWrites()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

// Follows the same settings through three uses: a request that is read, a result that must leave
// the secrets out, and a request that must keep them.
void TestIqFamilies::deviceInfoWithoutSecrets()
{
    SetDeviceInfoRequestIq request;
    request.parse(xmpp::parseStanzaXml(iqcases::commands(QStringLiteral("set"),
        QStringLiteral(R"(<set-device-info><device-info><device name="R"/><net-interfaces><wifi name="w" password="wifi-pw"/></net-interfaces><lock-settings enabled="true" code="1234"/><proxy type="HTTP" host="h" port="8080" user="u" password="proxy-pw"/></device-info></set-device-info>)"))));
    // The receiving side needs the real values to apply them, so parsing keeps what the answer
    // below leaves out.
    QCOMPARE(request.proxyPassword(), QStringLiteral("proxy-pw"));
    QCOMPARE(request.lockSettingsCode(), QStringLiteral("1234"));
    QCOMPARE(request.proxyPort(), 8080);
    QVERIFY(request.hasProxy() && request.hasLockSettings());

    // An answer filled with every setting, secrets included, carries none of them.
    GetDeviceInfoRequestIq answer;
    // The type is what separates the two forms: the second request below gets the same settings,
    // stays a set and keeps the password.
    answer.setType(xmpp::Iq::Result);
    answer.setDeviceInfo(request.deviceInfo());
    // Sets secrets directly as well, so the test covers values that did not come in through the
    // copied device info.
    answer.setProxyPassword(QStringLiteral("other-pw"));
    answer.setLockSettingsCode(QStringLiteral("5678"));
    const QString written = answer.toXmlString();
    for (const char *secret : {"wifi-pw", "1234", "proxy-pw", "other-pw", "5678"})
        QVERIFY2(!written.contains(QLatin1String(secret)), secret);
    // Shows that the sections themselves are still there; an answer with nothing in it would pass
    // the search for secrets too. An access-point flag missing from the input is written as false.
    QVERIFY(written.contains(QStringLiteral(R"(<wifi name="w" access-point="false"/>)")));
    QVERIFY(written.contains(QStringLiteral(R"(<lock-settings enabled="true"/><proxy type="HTTP" host="h" port="8080" user="u"/>)")));
    // The request form (as the management side writes it) keeps them.
    GetDeviceInfoRequestIq request2;
    request2.setDeviceInfo(request.deviceInfo());
    QVERIFY(request2.toXmlString().contains(QStringLiteral(R"(password="proxy-pw")")));
    // The element it came from keeps its values.
    QCOMPARE(request.deviceInfo().netInterfaces.value(QStringLiteral("wifi")).dynamicCast<DeviceInfoElement::WifiInterface>()->password,
             QStringLiteral("wifi-pw"));

    // The background image has a fallback value that the getter returns, and that alone must not
    // count as a setting that was given.
    const SetDeviceInfoRequestIq empty;
    QCOMPARE(empty.backgroundImageUrl(), QStringLiteral("default"));
    QVERIFY(!empty.hasCloudConnections() && !empty.hasAirplay() && !empty.hasLockSettings() && !empty.hasBackgroundImage()
            && !empty.hasProxy() && !empty.hasMediaDevices());
}

void TestIqFamilies::managers()
{
    // The spies are connected before a stanza is handled, as they record just the signals sent
    // after that.
    XMPPQuillonSignalingManager signaling;
    QSignalSpy callUp(&signaling, &XMPPQuillonSignalingManager::callUpIqReceived);
    // An IQ of type result is handed out as well, and the type check below shows that the receiver
    // of the signal can tell it from a request.
    QVERIFY(signaling.handleStanza(xmpp::parseStanzaXml(iqcases::signaling(QStringLiteral("result"), QStringLiteral(R"(<call-up call-id="c9"/>)")))));
    QCOMPARE(callUp.count(), 1);
    const auto received = callUp.first().first().value<CallUpIq>();
    QCOMPARE(received.callId(), QStringLiteral("c9"));
    QCOMPARE(received.type(), xmpp::Iq::Result);
    // The helper's default wrapper carries this time stamp, and its last three digits show that
    // milliseconds survive the parsing.
    QCOMPARE(received.ts().toMSecsSinceEpoch(), Q_INT64_C(4102444800123));

    XMPPMediaManager media;
    QCOMPARE(media.discoveryFeatures(), QStringList{iqcases::kMediaNs});
    QSignalSpy stop(&media, &XMPPMediaManager::stopMediaIqReceived);
    QVERIFY(media.handleStanza(xmpp::parseStanzaXml(iqcases::media(QStringLiteral("set"), QStringLiteral(R"(<stopMedia mediaId="v"/>)")))));
    // Well formed, but in another family's namespace: the manager must refuse it by returning
    // false, and the count on the next line shows that it sent no signal either.
    QVERIFY(!media.handleStanza(xmpp::parseStanzaXml(iqcases::signaling(QStringLiteral("set"), QStringLiteral(R"(<call-up call-id="c9"/>)")))));
    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop.first().first().value<StopMediaIq>().mediaId(), QStringLiteral("v"));

    RebootManager reboot;
    QCOMPARE(reboot.discoveryFeatures(), QStringList{iqcases::kCommandsNs});
    QSignalSpy rebootSpy(&reboot, &RebootManager::rebootIqReceived);
    // All device commands share one namespace, so the manager has to look at the child as well.
    // Returning false leaves the update for another handler.
    QVERIFY(!reboot.handleStanza(xmpp::parseStanzaXml(iqcases::commands(QStringLiteral("set"), QStringLiteral(R"(<update immediate="true"/>)")))));
    QVERIFY(reboot.handleStanza(xmpp::parseStanzaXml(iqcases::commands(QStringLiteral("set"), QStringLiteral(R"(<reboot immediate="false" when="4102444800999"/>)")))));
    QCOMPARE(rebootSpy.count(), 1);
    // The time is in milliseconds and needs more than 32 bits, so a narrower type would not bring
    // this number back.
    QCOMPARE(rebootSpy.first().first().value<RebootIq>().when(), Q_INT64_C(4102444800999));
}

// Runs with a core application and no window system, which is enough for signals and spies and
// lets the test run on a machine without a display.
QTEST_GUILESS_MAIN(TestIqFamilies)
#include "tst_iqfamilies.moc"
