// Bad input for every recogniser and parser of the media, peer-signalling and device-management
// tables, built with AddressSanitizer: each case truncated, with oversized attribute values and
// with wrong-typed values. Nothing may crash, and a recognised IQ written back carries the
// fallback of each malformed value (0 for numbers and time stamps, false for flags, the text as
// it came for texts).

#include "iqcases.h"

#include <xmpp/iq/media/mediaiq.h>

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// The cases' inputs, each with the class it is an IQ of, plus one wrapper per peer-signalling
// class with its smallest child.
QList<QPair<QString, QString>> inputs()
{
    QList<QPair<QString, QString>> list;
    for (const iqcases::Case &c : iqcases::allCases())
        list.append({c.input, c.recognisedAs});
    for (const iqcases::ClassEntry &entry : iqcases::signalingRecognitionOrder())
        list.append({iqcases::signaling(QStringLiteral("set"), entry.minimalChild), entry.name});
    return list;
}

// Every attribute value inside the stanza's payload (not the namespace declarations) replaced.
QString withValues(const QString &input, const QString &value)
{
    const int payload = input.indexOf(QLatin1Char('>')) + 1;
    static const QRegularExpression attribute(QStringLiteral("(\\s)(?!xmlns)([\\w-]+)=\"[^\"]*\""));
    QString rest = input.mid(payload);
    rest.replace(attribute, QStringLiteral("\\1\\2=\"%1\"").arg(value));
    return input.left(payload) + rest;
}

QSet<QString> payloadAttributeNames(const QDomElement &iq)
{
    QSet<QString> names;
    QList<QDomElement> pending{iq.firstChildElement()};
    while (!pending.isEmpty()) {
        const QDomElement e = pending.takeLast();
        if (e.isNull())
            continue;
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            names.insert(attributes.item(i).nodeName());
        pending << e.nextSiblingElement() << e.firstChildElement();
    }
    return names;
}

// Runs the families' recognisers on the element, and the parser and writer of the class it was
// meant to be and of the class it is recognised as.
void runAll(const QDomElement &element, const QString &meant)
{
    const QString recognised = iqcases::recognise(element);
    for (const QString &name : {meant, recognised}) {
        if (!name.isEmpty())
            QVERIFY(!xmpp::parseStanzaXml(iqcases::rewrite(name, element)).isNull());
    }
}
// Values change no class, except that of the reboot and update orders recognised by their
// "immediate" value (any other value than "true" asks for "when").
bool sameClass(const iqcases::Case &c, const QString &recognised)
{
    return recognised == c.recognisedAs
        || (recognised.isEmpty() && c.input.contains(QLatin1String("immediate=\"true\"")));
}
} // namespace

class TestIqFamiliesAsan : public QObject
{
    Q_OBJECT

private slots:
    void truncated();
    void oversized();
    void wrongTyped_data();
    void wrongTyped();
    void mediaJsonOfWrongTypes();
};

void TestIqFamiliesAsan::truncated()
{
    static const QRegularExpression value(QStringLiteral("=\"([^\"]*)\""));
    static const QRegularExpression attributes(QStringLiteral("(<[\\w-]+)\\s[^>]*?(/?>)"));
    for (const auto &[input, meant] : inputs()) {
        // Cut text is no stanza at all.
        for (int cut = 1; cut < 4; ++cut)
            QVERIFY(xmpp::parseStanzaXml(input.left(input.size() * cut / 4)).isNull());

        const int payload = input.indexOf(QLatin1Char('>')) + 1;
        // Every value cut to its first half.
        QString halved = input.mid(payload);
        QRegularExpressionMatchIterator it = value.globalMatch(halved);
        QList<QRegularExpressionMatch> matches;
        while (it.hasNext())
            matches.prepend(it.next());
        for (const QRegularExpressionMatch &m : matches)
            halved.replace(m.capturedStart(1), m.capturedLength(1), m.captured(1).left(m.capturedLength(1) / 2));
        QDomElement element = xmpp::parseStanzaXml(input.left(payload) + halved);
        QVERIFY(!element.isNull());
        runAll(element, meant);

        // Every element of the payload without its attributes.
        QString bare = input.mid(payload);
        bare.replace(attributes, QStringLiteral("\\1\\2"));
        element = xmpp::parseStanzaXml(input.left(payload) + bare);
        QVERIFY(!element.isNull());
        runAll(element, meant);
    }
}

void TestIqFamiliesAsan::oversized()
{
    const QString big(1 << 12, QLatin1Char('9'));
    const QString huge(1 << 20, QLatin1Char('x'));
    // A megabyte in one value of the first case of each family, four kilobytes in every value of
    // every case.
    const QList<QList<iqcases::Case>> families = {
        iqcases::callCases(), iqcases::remoteControlCases(), iqcases::lobbyTeacherCases(), iqcases::activeDisplayCases(),
        iqcases::screenMuteCases(), iqcases::fileSharingCases(), iqcases::negotiationCases(), iqcases::presentationCases(),
        iqcases::capabilitiesCases(), iqcases::broadcastCases(), iqcases::displayControlCases(),
        iqcases::meetingConnectionCases(), iqcases::mediaCases(),
        iqcases::deviceCases()};
    static const QRegularExpression firstValue(QStringLiteral("(<[\\w-]+ (?:xmlns=\"[^\"]*\" )?[\\w-]+=\")[^\"]*\""));
    for (const QList<iqcases::Case> &family : families) {
        for (int i = 0; i < family.size(); ++i) {
            const iqcases::Case &c = family.at(i);
            QString input = withValues(c.input, big);
            if (i == 0) {
                // The child's first attribute, or the wrapper's when the child has none.
                const int payload = input.indexOf(QLatin1Char('>')) + 1;
                const int child = input.indexOf(QLatin1Char('>'), payload) + 1;
                QRegularExpressionMatch m = firstValue.match(input, child);
                if (!m.hasMatch())
                    m = firstValue.match(input, payload);
                QVERIFY(m.hasMatch());
                input.replace(m.capturedEnd(1), m.capturedEnd(0) - 1 - m.capturedEnd(1), huge);
            }
            const QDomElement element = xmpp::parseStanzaXml(input);
            QVERIFY2(!element.isNull(), qPrintable(c.name));
            runAll(element, c.recognisedAs);
            QVERIFY2(sameClass(c, iqcases::recognise(element)), qPrintable(c.name));
        }
    }
}

void TestIqFamiliesAsan::wrongTyped_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("text") << "garbage";
    QTest::newRow("fraction") << "1.5";
    QTest::newRow("beyond 64 bits") << "-99999999999999999999999";
    QTest::newRow("capitals") << "TRUE";
    QTest::newRow("empty") << "";
    QTest::newRow("markup characters") << "&lt;&amp;&gt;&quot;";
}

void TestIqFamiliesAsan::wrongTyped()
{
    QFETCH(QString, value);
    const QString expectedText = QString(value).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    for (const iqcases::Case &c : iqcases::allCases()) {
        const QDomElement element = xmpp::parseStanzaXml(withValues(c.input, value));
        QVERIFY2(!element.isNull(), qPrintable(c.name));
        runAll(element, c.recognisedAs);
        const QString recognised = iqcases::recognise(element);
        QVERIFY2(sameClass(c, recognised), qPrintable(c.name));
        if (recognised.isEmpty())
            continue;
        const QSet<QString> given = payloadAttributeNames(element);
        const QDomElement back = xmpp::parseStanzaXml(iqcases::rewrite(recognised, element));
        QVERIFY(!back.isNull());
        // Each value that came in is written back as it came (texts) or as its fallback.
        QList<QDomElement> pending{back.firstChildElement()};
        while (!pending.isEmpty()) {
            const QDomElement e = pending.takeLast();
            if (e.isNull())
                continue;
            const QDomNamedNodeMap attributes = e.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                const QString name = attributes.item(i).nodeName();
                const QString written = attributes.item(i).nodeValue();
                if (name == QLatin1String("xmlns") || !given.contains(name))
                    continue;
                const bool fallback = written == QLatin1String("0") || written == QLatin1String("false")
                    || (name == QLatin1String("immediate") && written == QLatin1String("true"))
                    || (name == QLatin1String("pin-enabled"))
                    // An empty track label reads as its kind.
                    || (name.endsWith(QLatin1String("-label")) && expectedText.isEmpty()
                        && written == name.section(QLatin1Char('-'), 0, 0));
                QVERIFY2(written == expectedText || fallback,
                         qPrintable(QStringLiteral("%1: %2=\"%3\"").arg(c.name, name, written)));
            }
            pending << e.nextSiblingElement() << e.firstChildElement();
        }
    }
}

void TestIqFamiliesAsan::mediaJsonOfWrongTypes()
{
    const QByteArray objects[] = {
        R"({"from":1,"to":[],"mediaId":{},"id":true,"errorCode":"x","muted":"yes"})",
        R"({"media":[1,2],"mediaList":{"a":1}})",
        R"({"media":{"type":"1","fileSize":-1e300,"muted":1,"duration":"long"},"mediaList":[null,"x",{"type":1e300}]})",
    };
    for (const QByteArray &json : objects) {
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        for (const QString &written : {xmpp::iq::StopMediaIq::fromJson(o).toXmlString(), xmpp::iq::MediaAddedIq::fromJson(o).toXmlString(),
                                       xmpp::iq::MediaErrorIq::fromJson(o).toXmlString(), xmpp::iq::MuteMediaIq::fromJson(o).toXmlString(),
                                       xmpp::iq::AddMediaIq::fromJson(o).toXmlString(), xmpp::iq::MediaListIq::fromJson(o).toXmlString()}) {
            QVERIFY(!iqcases::recognise(xmpp::parseStanzaXml(written)).isEmpty());
        }
        xmpp::iq::MediaListIq list = xmpp::iq::MediaListIq::fromJson(o);
        xmpp::iq::MediaListIq::mediaListToJson(list.mediaList());
    }
}

QTEST_GUILESS_MAIN(TestIqFamiliesAsan)
#include "tst_iqfamilies_asan.moc"
