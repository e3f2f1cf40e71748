// Receiver resolving on a machine without the DNS-SD library.

#include <net/discovery/bonjourservicemanager.h>
#include <platform/dnssd.h>

#include <QSignalSpy>
#include <QTest>

// Names a library that does not exist before anything else uses the DNS-SD wrapper, then checks
// that its calls return neutral values and that a resolve still reports failure through its
// signal.
class TestBonjourNoLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { platform::dnssd::setLibraryName(QStringLiteral("libdns_sd-absent.so.1")); }

    void failsSoftly()
    {
        QVERIFY(!platform::dnssd::isAvailable());
        QCOMPARE(platform::dnssd::refSockFD(nullptr), -1);
        // These three bytes are one well-formed item, the length 2 and then "xy", so the count of
        // 0 comes from the absent library and not from malformed input.
        QCOMPARE(platform::dnssd::txtRecordGetCount(3, "\x02xy"), uint16_t(0));

        // Registered before the manager exists; QTest fails the test if an expected message never
        // arrives, hence the wait at the end.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("onError.*Error: \"ServiceNotRunning\"")));
        BonjourServiceManager manager(QStringLiteral("_quillon._tcp"));
        QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No exist a BonjourRecord")));
        manager.resolveService(QStringLiteral("MEETING123"));
        QCOMPARE(failed.count(), 1);
        // The browse error arrives from the event loop.
        QTest::qWait(300);
    }
};

QTEST_GUILESS_MAIN(TestBonjourNoLibrary)
#include "tst_bonjour_nolibrary.moc"
