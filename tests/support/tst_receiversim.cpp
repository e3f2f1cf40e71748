// The receiver simulator fixture: it comes up with the certificate it names, simulators without a
// folder of their own share one certificate, and a simulator that cannot listen is reported at
// once with its reason.

#include "receiversim.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(200);

QString fingerprintOf(const QString &certDir)
{
    QFile file(certDir + QStringLiteral("/cert.pem"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QSslCertificate certificate(&file, QSsl::Pem);
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestReceiverSim : public QObject
{
    Q_OBJECT

private slots:
    // Two simulators without a folder of their own present one certificate; one with a folder
    // presents the certificate made there, and the fingerprint is that certificate's.
    void certificates_data()
    {
        QTest::addColumn<QJsonObject>("scenario");
        QTest::newRow("plain") << QJsonObject();
        QTest::newRow("webrtc peer") << QJsonObject{{"webrtc", true}, {"mediaList", true}};
    }

    void certificates()
    {
        QFETCH(QJsonObject, scenario);
        QString shared;
        for (int i = 0; i < 2; ++i) {
            ReceiverSim sim({kAddress, 8443, QString(), scenario});
            QVERIFY2(sim.start(), qPrintable(sim.error()));
            QCOMPARE(sim.fingerprint().size(), 64);
            if (i == 0)
                shared = sim.fingerprint();
            QCOMPARE(sim.fingerprint(), shared);
        }

        QTemporaryDir own;
        ReceiverSim sim({kAddress, 8443, own.filePath(QStringLiteral("cert")), scenario});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QCOMPARE(sim.fingerprint(), fingerprintOf(own.filePath(QStringLiteral("cert"))));
        QVERIFY(sim.fingerprint() != shared);

        // It serves what it answers to: a command's effect lands in the transcript.
        sim.command({{"cmd", "send"}, {"text", "nobody listens"}});
        QVERIFY(sim.waitFor([](const QList<QJsonObject> &entries) {
            for (const QJsonObject &entry : entries) {
                if (entry.value("event").toString() == QLatin1String("command"))
                    return true;
            }
            return false;
        }));
    }

    // A simulator that ends without listening makes start() return false with what it wrote,
    // and the next start on the same address goes through.
    void endsWithoutListening_data()
    {
        QTest::addColumn<QString>("certDir");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("reason");
        QTest::newRow("certificate folder is a file") << QStringLiteral("file") << 8443 << QStringLiteral("FileExistsError");
        QTest::newRow("port out of range") << QString() << 70000 << QStringLiteral("port must be 0-65535");
    }

    void endsWithoutListening()
    {
        QFETCH(QString, certDir);
        QFETCH(int, port);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (!certDir.isEmpty()) {
            certDir = dir.filePath(certDir);
            QFile file(certDir);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ReceiverSim failing({kAddress, port, certDir});
        QVERIFY(!failing.start());
        QVERIFY2(failing.error().contains(reason), qPrintable(failing.error()));
        QVERIFY(failing.fingerprint().isEmpty());

        ReceiverSim next({kAddress});
        QVERIFY2(next.start(), qPrintable(next.error()));
    }
};

QTEST_GUILESS_MAIN(TestReceiverSim)
#include "tst_receiversim.moc"
