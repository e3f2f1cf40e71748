// The string cipher and keyed digests, checked against the openssl command-line tool.

#include <app/cipher.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QtTest>

namespace {
// Runs openssl with input on standard input; its standard output.
QByteArray openssl(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(10000))
        return QByteArray("<openssl did not start>");
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray("<openssl failed>");
}

QString keyHex(const QString &keyText)
{
    return QString::fromLatin1(QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Sha256).toHex());
}
} // namespace

class TestCipher : public QObject
{
    Q_OBJECT
private slots:
    void interoperatesWithOpenssl_data();
    void interoperatesWithOpenssl();
    void digestsMatchOpenssl_data();
    void digestsMatchOpenssl();
    void textForm();
    void decipherFailures_data();
    void decipherFailures();
};

void TestCipher::interoperatesWithOpenssl_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty text") << QString() << "k";
    QTest::newRow("one block exactly") << "0123456789abcdef" << "server key";
    QTest::newRow("accents and symbols") << QString::fromUtf8("Salle de réunion – Zürich ✓") << "clé";
    QTest::newRow("multi-line xml") << "<?xml version=\"1.0\"?>\n<config>\n\t<a>1</a>\n</config>\n"
                                    << "-----BEGIN PRIVATE KEY-----\nABC\n-----END PRIVATE KEY-----\n";
}

void TestCipher::interoperatesWithOpenssl()
{
    QFETCH(QString, plain);
    QFETCH(QString, key);

    // Ours -> openssl.
    Cipher cipher;
    const QString text = cipher.encryptWithKey(plain, key);
    const QStringList fields = text.split(' ');
    QCOMPARE(fields.size(), 2);
    const QByteArray iv = QByteArray::fromBase64(fields[0].toLatin1());
    QCOMPARE(iv.size(), 16);
    const QByteArray deciphered = openssl({"enc", "-d", "-aes-256-cbc", "-K", keyHex(key), "-iv",
                                           QString::fromLatin1(iv.toHex())},
                                          QByteArray::fromBase64(fields[1].toLatin1()));
    QCOMPARE(QString::fromUtf8(deciphered), plain);

    // openssl -> ours.
    const QByteArray otherIv = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray cipherText = openssl({"enc", "-aes-256-cbc", "-K", keyHex(key), "-iv",
                                           QString::fromLatin1(otherIv.toHex())},
                                          plain.toUtf8());
    const QString foreign = QString::fromLatin1(otherIv.toBase64() + ' ' + cipherText.toBase64());
    QCOMPARE(Cipher().decryptWithKey(foreign, key), plain);
}

void TestCipher::digestsMatchOpenssl_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << "GET/api/v1/credentials1700000000" << "8D3F6A1C-2B7E-4F90-A5C8-1E6D3B9F0A72";
    QTest::newRow("empty data") << QString() << "key";
    QTest::newRow("key of 64 characters") << "data" << QString(64, 'k');
    QTest::newRow("key longer than a block") << "data" << QString(100, 'x');
    QTest::newRow("non-ASCII data") << QString::fromUtf8("Grüße") << "k";
}

void TestCipher::digestsMatchOpenssl()
{
    QFETCH(QString, data);
    QFETCH(QString, key);
    Cipher cipher;

    const QByteArray sha = openssl({"dgst", "-sha512", "-r"}, (data + key).toUtf8());
    QCOMPARE(cipher.sha512WithKey(data, key), QString::fromLatin1(sha.left(128)));
    // Moving text across the join changes nothing.
    if (data.size() > 2)
        QCOMPARE(cipher.sha512WithKey(data.left(data.size() - 2), data.right(2) + key),
                 cipher.sha512WithKey(data, key));

    const QByteArray hmac = openssl({"dgst", "-sha1", "-hmac", key, "-binary"}, data.toUtf8());
    QCOMPARE(cipher.hmacSha1WithKey(data, key), QString::fromLatin1(hmac.toBase64()));
    QCOMPARE(cipher.hmacSha1WithKey(data, key).size(), 28);
}

void TestCipher::textForm()
{
    Cipher one;
    Cipher two;
    const QString a = one.encryptWithKey("meeting room", "key");
    QCOMPARE(one.encryptWithKey("meeting room", "key", true), a); // same object, same vector
    const QString b = two.encryptWithKey("meeting room", "key");
    QVERIFY(a != b);
    QCOMPARE(one.decryptWithKey(b, "key"), QStringLiteral("meeting room"));

    const QStringList empty = one.encryptWithKey(QString(), "key").split(' ');
    QCOMPARE(empty[0].size(), 24);
    QCOMPARE(empty[1].size(), 24);
    // Several blanks between the fields still make two fields.
    QCOMPARE(one.decryptWithKey(empty[0] + "   " + empty[1], "key"), QString());
    QCOMPARE(one.decryptWithKey(a.section(' ', 0, 0) + "  " + a.section(' ', 1), "key"), QStringLiteral("meeting room"));
}

void TestCipher::decipherFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    const QString good = Cipher().encryptWithKey("a secret of more than one block", "key");
    const QString iv = good.section(' ', 0, 0);
    const QString body = good.section(' ', 1);
    // A fixed text, so that the wrong key's padding check fails the same way every run.
    const QByteArray fixedIv = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
    const QByteArray fixed = openssl({"enc", "-aes-256-cbc", "-K", keyHex("key"), "-iv",
                                      QString::fromLatin1(fixedIv.toHex())},
                                     "a secret of more than one block");

    QTest::newRow("wrong key") << QString::fromLatin1(fixedIv.toBase64() + ' ' + fixed.toBase64()) << "other key";
    QTest::newRow("one field") << body << "key";
    QTest::newRow("three fields") << good + " " + body << "key";
    QTest::newRow("empty") << QString() << "key";
    QTest::newRow("short vector") << QStringLiteral("AAAA ") + body << "key";
    QTest::newRow("long vector") << QString::fromLatin1(QByteArray(32, 'x').toBase64()) + " " + body << "key";
    QTest::newRow("truncated cipher text") << iv + " " + body.left(body.size() - 8) << "key";
    QTest::newRow("not Base64") << QStringLiteral("%%%% ####") << "key";
}

void TestCipher::decipherFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(Cipher().decryptWithKey(text, key), QString());
}

QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
