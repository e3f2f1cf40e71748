// Proxy authentication: challenge parsing, Basic and Digest answers, the Negotiate and NTLM
// exchange, and the NTLMv2 messages against the published test vectors.

#include <obrtc/proxy/cryptstring.h>
#include <obrtc/proxy/httpcommon.h>
#include <obrtc/proxy/ntlm.h>

#include <QCryptographicHash>
#include <QTest>

using namespace obrtc;

namespace {

CryptStringHolder secret(const std::string &text) { return CryptStringHolder(InsecureCryptStringImpl(text)); }

// Authenticate hands back the outcome as its return value and the header text and scheme through
// references; this gathers the three so that a test can check them from one call.
struct Answer
{
    AuthResult result;
    std::string response;
    std::string scheme;
};

// The context is a reference to the caller's pointer. Passing null opens a new attempt, which may
// leave a context behind, and passing the same pointer again continues that attempt. The caller
// deletes whatever context it ends up with.
Answer answer(const std::string &challenge, HttpAuthContext *&context, const std::string &user = "alice",
              const std::string &password = "s3cret")
{
    Answer a;
    // The method and path are fixed here, and digest() relies on them: the second hash it expects
    // is taken over "CONNECT:/".
    a.result = Authenticate(challenge, SocketAddress(QStringLiteral("127.0.0.1"), 3128), "CONNECT", "/", user,
                            secret(password), context, a.response, a.scheme);
    return a;
}

// The attributes of a Digest answer, by name.
QMap<QString, QString> digestFields(const std::string &response)
{
    HttpAttributeList attributes;
    ParseAuthAttributes(response, attributes);
    QMap<QString, QString> fields;
    // Entry 0 is the scheme itself, stored as a name with an empty value, so the fields start at
    // index 1. With an empty list the loop body does not run.
    for (size_t i = 1; i < attributes.size(); ++i)
        fields.insert(QString::fromStdString(attributes[i].first), QString::fromStdString(attributes[i].second));
    return fields;
}

QByteArray unhex(const char *text) { return QByteArray::fromHex(text); }

} // namespace

class TestProxyAuth : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first to fill the rows, then runs the slot of the same
    // name once for each row. The class has no data members, so no state passes between tests
    // through it.
    void attributes_data();
    void attributes();
    void basic();
    void digest_data();
    void digest();
    void emptyUserIsBadCredentials_data();
    void emptyUserIsBadCredentials();
    void otherSchemes();
    void ntlmTestVectors();
    void ntlmChallengeParsing_data();
    void ntlmChallengeParsing();
    void negotiateExchange();
    void negotiateRetriesEnd();
    void cryptStrings();
};

void TestProxyAuth::attributes_data()
{
    QTest::addColumn<QString>("challenge");
    QTest::addColumn<QStringList>("expected"); // name=value pairs

    QTest::newRow("basic") << R"(Basic realm="squid proxy")" << QStringList{"Basic=", "realm=squid proxy"};
    // Two rules of quoted values in one row: the escaped quote in the nonce comes out as a bare
    // quote, and the comma inside qop does not end the value.
    QTest::newRow("digest") << R"(Digest realm="r", nonce="n\"x", qop="auth,auth-int", stale=false)"
                            << QStringList{"Digest=", "realm=r", "nonce=n\"x", "qop=auth,auth-int", "stale=false"};
    // Both padding signs belong to the token and have to survive. The third one in the expected
    // text is the sign that attributes() puts between name and value when it joins them.
    QTest::newRow("token ending in two = signs") << "Negotiate TlRMTVNTUAACAAAA=="
                                                 << QStringList{"Negotiate=", "TlRMTVNTUAACAAAA==="};
    QTest::newRow("unquoted value ends at a comma") << "Digest qop=auth,algorithm=MD5"
                                                    << QStringList{"Digest=", "qop=auth", "algorithm=MD5"};
    // Blanks alone give an empty list, not one entry with an empty name.
    QTest::newRow("empty") << "   " << QStringList{};
}

void TestProxyAuth::attributes()
{
    QFETCH(QString, challenge);
    QFETCH(QStringList, expected);
    HttpAttributeList attributes;
    ParseAuthAttributes(challenge.toStdString(), attributes);
    QStringList actual;
    for (const auto &attribute : attributes)
        actual << QString::fromStdString(attribute.first) + QLatin1Char('=') + QString::fromStdString(attribute.second);
    // Comparing whole lists checks the order and the number of entries too; digestFields() depends
    // on the scheme coming first.
    QCOMPARE(actual, expected);
}

void TestProxyAuth::basic()
{
    HttpAuthContext *context = nullptr;
    // The upper-case spelling shows two things at once: a first challenge is recognised whatever
    // its case, and the answer repeats the spelling it was sent.
    const Answer first = answer(R"(BASIC realm="x")", context);
    QCOMPARE(first.result, Respond);
    // The scheme as the proxy wrote it.
    QCOMPARE(QString::fromStdString(first.response),
             QStringLiteral("BASIC ") + QByteArray("alice:s3cret").toBase64());
    QVERIFY(context);
    // A second challenge on the same attempt: the credentials were refused.
    QCOMPARE(answer(R"(BASIC realm="x")", context).result, BadCredentials);
    delete context;
}

void TestProxyAuth::digest_data()
{
    QTest::addColumn<QString>("challenge");
    QTest::addColumn<bool>("withQop");

    // The proxy offers two protections and the answer has to settle on plain auth, which digest()
    // checks in the qop field and again in the hash.
    QTest::newRow("qop offers auth and auth-int") << R"(Digest realm="testrealm", nonce="abc123", qop="auth,auth-int", opaque="op")"
                                                  << true;
    QTest::newRow("no qop") << R"(Digest realm="testrealm", nonce="abc123")" << false;
}

void TestProxyAuth::digest()
{
    QFETCH(QString, challenge);
    QFETCH(bool, withQop);

    HttpAuthContext *context = nullptr;
    // The quote in the user name tells the two uses of the name apart: it is escaped in the header
    // text, but the hash is taken over the raw name.
    const Answer a = answer(challenge.toStdString(), context, "al\"ice");
    QCOMPARE(a.result, Respond);
    QVERIFY(QString::fromStdString(a.response).startsWith(QStringLiteral("Digest username=\"al\\\"ice\", realm=")));
    const QMap<QString, QString> fields = digestFields(a.response);
    // Parsing the answer with the same attribute parser takes the escape off again, so this is the
    // plain name.
    QCOMPARE(fields.value("username"), QStringLiteral("al\"ice"));
    QCOMPARE(fields.value("uri"), QStringLiteral("/"));

    const auto md5 = [](const QString &text) {
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    };
    // The first hash covers user, realm and password joined by colons. If the escaped name went
    // into it, the result would differ from what a proxy computes.
    const QString ha1 = md5(QStringLiteral("al\"ice:testrealm:s3cret"));
    const QString ha2 = md5(QStringLiteral("CONNECT:/"));
    if (withQop) {
        QCOMPARE(fields.value("qop"), QStringLiteral("auth"));
        // The count is eight hexadecimal digits and starts at 1, because this is the first use of
        // the nonce in this context.
        QCOMPARE(fields.value("nc"), QStringLiteral("00000001"));
        QCOMPARE(fields.value("opaque"), QStringLiteral("op"));
        const QString cnonce = fields.value("cnonce");
        QCOMPARE(cnonce.size(), 32);
        // With qop the final hash also covers the count, the client nonce and the chosen qop, so
        // the nonce has to be read from the answer before the expected value can be built.
        QCOMPARE(fields.value("response"),
                 md5(ha1 + ":abc123:00000001:" + cnonce + ":auth:" + ha2));
        // The client nonce is random: a second answer in the same second differs.
        HttpAuthContext *other = nullptr;
        // A separate null context makes this a fresh first answer. The user differs from the one
        // above, which does not matter since only the client nonces are compared.
        QVERIFY(digestFields(answer(challenge.toStdString(), other).response).value("cnonce") != cnonce);
        delete other;
    } else {
        // Without qop the shorter formula applies: first hash, nonce, second hash. The fields that
        // exist only for qop have to be absent as well.
        QVERIFY(!fields.contains("qop") && !fields.contains("nc") && !fields.contains("cnonce"));
        QCOMPARE(fields.value("response"), md5(ha1 + ":abc123:" + ha2));
    }
    delete context;
}

void TestProxyAuth::emptyUserIsBadCredentials_data()
{
    QTest::addColumn<QString>("challenge");
    QTest::newRow("basic") << "Basic realm=x";
    QTest::newRow("digest") << "Digest realm=x, nonce=y";
}

void TestProxyAuth::emptyUserIsBadCredentials()
{
    QFETCH(QString, challenge);
    HttpAuthContext *context = nullptr;
    QCOMPARE(answer(challenge.toStdString(), context, "").result, BadCredentials);
    // The refusal comes before a context is made, so there is nothing to delete and a later call
    // with this pointer would still count as a first attempt.
    QVERIFY(!context);
}

void TestProxyAuth::otherSchemes()
{
    HttpAuthContext *context = nullptr;
    const Answer bearer = answer("Bearer realm=x", context);
    QCOMPARE(bearer.result, Ignored);
    // The scheme is reported even for a challenge that is ignored, so a caller can tell what the
    // proxy asked for.
    QCOMPARE(bearer.scheme, std::string("Bearer"));
    QVERIFY(!context);

    // Once an exchange runs, a challenge of another scheme is ignored.
    QCOMPARE(answer("Basic realm=x", context).result, Respond);
    // The context now belongs to the Basic answer given just above. The result is Ignored and not
    // BadCredentials, because a challenge of another scheme says nothing about the credentials
    // already sent.
    QCOMPARE(answer("Digest realm=x, nonce=y", context).result, Ignored);
    QCOMPARE(answer("basic realm=x", context).result, Ignored); // the scheme's case counts here
    delete context;
}

void TestProxyAuth::ntlmTestVectors()
{
    // Both challenges are fixed, and the time is passed as 0 further down, so that every computed
    // byte can be compared with a constant.
    const QByteArray serverChallenge = unhex("0123456789abcdef");
    const QByteArray clientChallenge = unhex("aaaaaaaaaaaaaaaa");
    // NetBIOS domain "Domain", NetBIOS computer "Server", end of list.
    const QByteArray targetInfo = unhex("02000c0044006f006d00610069006e00"
                                        "01000c005300650072007600650072000000"
                                        "0000");
    const QByteArray key = ntlm::ntowfv2(QStringLiteral("User"), QStringLiteral("Domain"), "Password");
    QCOMPARE(key.toHex(), QByteArray("0c868a403bfd7a93a3001ef22ef02e3f"));
    // The result is 24 bytes: a 16-byte keyed hash followed by the 8-byte client challenge,
    // visible as the run of aa at the end.
    QCOMPARE(ntlm::lmv2Response(key, serverChallenge, clientChallenge).toHex(),
             QByteArray("86c35097ac9cec102554764a57cccc19aaaaaaaaaaaaaaaa"));
    const QByteArray nt = ntlm::ntlmv2Response(key, serverChallenge, clientChallenge, 0, targetInfo);
    // The layout adds up to 84 bytes: 16 of hash, 28 of fixed fields with the zero time and the
    // client challenge, the 36 bytes of target info, and 4 zero bytes to close.
    QCOMPARE(nt.toHex(), QByteArray("68cd0ab851e51c96aabc927bebef6a1c"
                                    "01010000000000000000000000000000aaaaaaaaaaaaaaaa00000000"
                                    "02000c0044006f006d00610069006e0001000c00530065007200760065007200"
                                    "0000000000000000"));

    // The same values inside an authenticate message answering that challenge.
    QByteArray challengeMessage("NTLMSSP\0", 8);
    // Offsets count from the start of the message. The name field says 12 bytes at 0x38, which is
    // 56: 40 bytes up to here plus the 16 added by the next line.
    challengeMessage += unhex("02000000" "0c000c0038000000" "33828ae2") + serverChallenge + QByteArray(8, '\0');
    // The target info field says 0x24, or 36, bytes at 0x44, or 68, which is right behind the
    // 12-byte name at 56. Changing the length of any part means adjusting these numbers.
    challengeMessage += unhex("24002400") + unhex("44000000") + QByteArray(8, '\0');
    challengeMessage += QByteArray("D\0o\0m\0a\0i\0n\0", 12) + targetInfo;
    ntlm::Challenge challenge;
    QVERIFY(ntlm::parseChallenge(challengeMessage, &challenge));
    QCOMPARE(challenge.serverChallenge, serverChallenge);
    QCOMPARE(challenge.targetInfo, targetInfo);
    const QByteArray message = ntlm::authenticateMessage(challenge, QStringLiteral("User"), QStringLiteral("Domain"),
                                                         "Password", clientChallenge, 0);
    // The explicit length of 12 is needed because the literal contains zero bytes, at the first of
    // which a plain C string would end.
    QVERIFY(message.startsWith(QByteArray("NTLMSSP\0\3\0\0\0", 12)));
    // Reads one field descriptor: a little-endian length in the first two bytes, then the offset
    // from the fifth byte on. Only the low 16 bits of the offset are used, which is enough for a
    // message this short.
    const auto field = [&](int at) {
        // The cast to quint8 keeps bytes from 0x80 upwards from turning negative where char is
        // signed, which would spoil the combined number.
        const int length = quint8(message[at]) | (quint8(message[at + 1]) << 8);
        const int offset = quint8(message[at + 4]) | (quint8(message[at + 5]) << 8);
        return message.mid(offset, length);
    };
    // The descriptors sit 8 bytes apart from offset 12: LM response, NT response, domain, user.
    // The first two have to equal the values computed on their own above.
    QCOMPARE(field(12).toHex(), QByteArray("86c35097ac9cec102554764a57cccc19aaaaaaaaaaaaaaaa"));
    QCOMPARE(field(20), nt);
    QCOMPARE(field(28), QByteArray("D\0o\0m\0a\0i\0n\0", 12));
    QCOMPARE(field(36), QByteArray("U\0s\0e\0r\0", 8));
}

void TestProxyAuth::ntlmChallengeParsing_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("valid");

    QByteArray header("NTLMSSP\0", 8);
    // Together with the signature this makes 40 bytes, so the 8-byte target info descriptor that
    // each row adds ends at 48, or 0x30, the offset it names.
    header += unhex("02000000" "0000000030000000" "05028aa2") + QByteArray(8, 'c') + QByteArray(8, '\0');
    const QByteArray eol = unhex("00000000");
    QByteArray good = header + unhex("0400") + unhex("0400") + unhex("30000000") + eol;
    QTest::newRow("minimal") << good << true;
    // Cutting at 40 removes the target info descriptor itself, so there is no length or offset
    // left to read.
    QTest::newRow("too short") << good.left(40) << false;
    // Byte 8 holds the message type; 3 marks an authenticate message. The row edits a copy because
    // replace changes the array in place and later code should find good unaltered.
    QTest::newRow("wrong type") << QByteArray(good).replace(8, 1, "\3") << false;
    // The descriptor claims 255 bytes from offset 48, but the message ends at 52.
    QByteArray outside = header + unhex("ff00ff00") + unhex("30000000") + eol;
    QTest::newRow("target info past the end") << outside << false;
    // Here the outer field is sound: 8 bytes from 48 end exactly at the message's end. The pair
    // inside claims 255 bytes with only 4 left, so the bounds have to be checked for each pair
    // too.
    QByteArray unterminated = header + unhex("0800") + unhex("0800") + unhex("30000000") + unhex("0700ff00") + eol;
    QTest::newRow("pair longer than its field") << unterminated << false;
}

void TestProxyAuth::ntlmChallengeParsing()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, valid);
    ntlm::Challenge challenge;
    QCOMPARE(ntlm::parseChallenge(message, &challenge), valid);
}

void TestProxyAuth::negotiateExchange()
{
    HttpAuthContext *context = nullptr;
    // First challenge: the negotiate message.
    const Answer first = answer("NTLM", context, "EXAMPLE\\alice");
    QCOMPARE(first.result, Respond);
    // Twelve Base64 characters stand for exactly nine bytes, so the fixed start of the message can
    // be compared whatever follows it.
    QVERIFY(QString::fromStdString(first.response).startsWith(QStringLiteral("NTLM TlRMTVNTUAAB")));

    // The proxy's challenge: the authenticate message carries the split domain and user.
    QByteArray challengeMessage("NTLMSSP\0", 8);
    // The same layout as the minimal row of the parsing test: an empty target name, and target
    // info at 48 that holds just the end of the list.
    challengeMessage += unhex("02000000" "0000000030000000" "05028aa2") + QByteArray(8, 'c') + QByteArray(8, '\0')
        + unhex("0400040030000000") + unhex("00000000");
    const Answer second = answer("NTLM " + challengeMessage.toBase64().toStdString(), context, "EXAMPLE\\alice");
    QCOMPARE(second.result, Respond);
    // Five characters are cut off: the four of the scheme and the space after it.
    const QByteArray message = QByteArray::fromBase64(QByteArray::fromStdString(second.response.substr(5)));
    // The names travel as UTF-16LE, so each letter is followed by a zero byte: 7 letters make 14
    // bytes.
    QVERIFY(message.contains(QByteArray("E\0X\0A\0M\0P\0L\0E\0", 14)));
    QVERIFY(message.contains(QByteArray("a\0l\0i\0c\0e\0", 10)));

    // Refused: a challenge without a token starts again with the logged-on user's credentials,
    // and the NTLM mechanism finds none here.
    QCOMPARE(answer("NTLM", context, "EXAMPLE\\alice").result, Ignored);
    // Deleting leaves the pointer dangling, so it has to be set to null again before it can open
    // the next exchange.
    delete context;

    // A token that is not Base64 fails the exchange.
    context = nullptr;
    QCOMPARE(answer("Negotiate", context).result, Respond);
    // Four characters hold at most three bytes, too few for a challenge message. The result is
    // Failed and not BadCredentials, since the exchange broke before any credentials were judged.
    QCOMPARE(answer("Negotiate AAAA", context).result, Failed);
    delete context;
}

void TestProxyAuth::negotiateRetriesEnd()
{
    HttpAuthContext *context = nullptr;
    QCOMPARE(answer("Negotiate", context).result, Respond);
    QByteArray challengeMessage("NTLMSSP\0", 8);
    challengeMessage += unhex("02000000" "0000000030000000" "05028aa2") + QByteArray(8, 'c') + QByteArray(8, '\0')
        + unhex("0400040030000000") + unhex("00000000");
    // The same challenge is sent again and again, so the number of steps is the only thing that
    // changes between the calls.
    const std::string token = "Negotiate " + challengeMessage.toBase64().toStdString();
    // Later challenges answered until the tenth.
    QCOMPARE(answer(token, context).result, Respond);
    // Steps 2 to 9 make eight more calls. With the one above, nine token challenges have gone in
    // by then, and the call after the loop is the tenth.
    for (int step = 2; step < 10; ++step)
        answer(token, context);
    // This has to stand before the call that logs the warning. It also makes the test fail if the
    // warning does not appear with exactly this text.
    QTest::ignoreMessage(QtWarningMsg, "AsyncHttpsProxySocket::Authenticate(Negotiate) too many retries");
    QCOMPARE(answer(token, context).result, Failed);
    delete context;
}

void TestProxyAuth::cryptStrings()
{
    char buffer[8];
    // The filler shows how far a copy writes: after the empty string only the first byte may have
    // changed.
    std::memset(buffer, 'x', sizeof(buffer));
    CryptStringHolder empty;
    empty.copyTo(buffer, true);
    QCOMPARE(buffer[0], '\0');
    QCOMPARE(buffer[1], 'x');

    CryptStringHolder abc = secret("abc");
    CryptStringHolder copy(abc);
    // The second argument asks for a terminating zero, so three characters fill four bytes of the
    // buffer.
    copy.copyTo(buffer, true);
    QCOMPARE(QByteArray(buffer, 4), QByteArray("abc\0", 4));
    QCOMPARE(copy.encoded(), std::string("abc"));
    // The vector starts longer than the text, so a size of 3 afterwards shows that the copy
    // replaces and shrinks the content and does not append to it.
    std::vector<unsigned char> bytes{1, 2, 3, 4, 5};
    copy.copyBytesTo(&bytes);
    QCOMPARE(bytes.size(), size_t(3));
    // Assigning an empty holder has to drop the old text, not keep it.
    copy = empty;
    QCOMPARE(copy.length(), size_t(0));
}

// No application object is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestProxyAuth)
#include "tst_proxyauth.moc"
