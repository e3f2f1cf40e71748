/*
 * Checks two conversions: an IPv4 address to and from a ten-digit decimal meeting id, and host and
 * port text into a service record. The encode rows are decoded again afterwards, so the two static
 * functions must undo each other. The generated id depends on the network interfaces of the
 * machine, so that test looks for the decoded address among them instead of expecting a fixed
 * value.
 */
#include <messaging/meetingidfactory.h>
#include <app/servicedefinition.h>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QtTest>

using halcyon::ServiceDefinition;

class TestMeetingId : public QObject
{
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QString>("meetingId");
        QTest::addColumn<QString>("address");
        // The id is the address read as one 32-bit number, first octet highest: 192 * 16777216 +
        // 168 * 65536 + 1 * 256 + 10 = 3232235786.
        QTest::newRow("private 192.168") << "3232235786" << "192.168.1.10";
        QTest::newRow("private 172.16") << "2886729729" << "172.16.0.1";
        // 10 * 16777216 + 5 = 167772165 has nine digits, so one zero pads it to ten.
        QTest::newRow("leading zero kept") << "0167772165" << "10.0.0.5";
        QTest::newRow("two leading zeros") << "0016909060" << "1.2.3.4";
        QTest::newRow("loopback .2") << "2130706434" << "127.0.0.2";
        QTest::newRow("just below a billion") << "0999999999" << "59.154.201.255";
        QTest::newRow("a billion") << "1000000000" << "59.154.202.0";
        QTest::newRow("largest value") << "4294967295" << "255.255.255.255";
        QTest::newRow("one above the largest") << "4294967296" << "0.0.0.0";
        // Like the negative row below, this has ten characters, so a length check alone would not
        // reject it.
        QTest::newRow("letters") << "12345abcde" << "0.0.0.0";
        QTest::newRow("empty") << "" << "0.0.0.0";
        QTest::newRow("negative") << "-000000001" << "0.0.0.0";
    }
    void decode()
    {
        QFETCH(QString, meetingId);
        QFETCH(QString, address);
        QCOMPARE(MeetingIDFactory::addressFromMeetingId(meetingId), address);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("meetingId");
        QTest::newRow("10/8 keeps its zero") << "10.0.0.5" << "0167772165";
        QTest::newRow("1.2.3.4") << "1.2.3.4" << "0016909060";
        QTest::newRow("59.154.201.255") << "59.154.201.255" << "0999999999";
        QTest::newRow("59.154.202.0") << "59.154.202.0" << "1000000000";
        QTest::newRow("192.168.1.10") << "192.168.1.10" << "3232235786";
    }
    void encode()
    {
        QFETCH(QString, address);
        QFETCH(QString, meetingId);
        const QString encoded = MeetingIDFactory::meetingIdFromAddress(QHostAddress(address));
        QCOMPARE(encoded, meetingId);
        QCOMPARE(MeetingIDFactory::addressFromMeetingId(encoded), address);
    }

    void generatedIdDecodesToALocalAddress()
    {
        MeetingIDFactory factory;
        const QString id = factory.generate();
        // An empty id is a valid outcome here, and the test then passes without checking more.
        if (id.isEmpty())
            return; // no eligible interface on this machine
        QCOMPARE(id.size(), 10);
        const QHostAddress address(MeetingIDFactory::addressFromMeetingId(id));
        QVERIFY(!address.isLoopback());
        QVERIFY(!address.isInSubnet(QHostAddress::parseSubnet("169.254.0.0/16")));
        bool found = false;
        for (const QHostAddress &local : QNetworkInterface::allAddresses())
            found = found || local == address;
        QVERIFY(found);
    }

    void serviceRecord_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("expectedPort");
        QTest::newRow("IPv4 and port") << "10.0.0.7" << "8443" << "10.0.0.7" << 8443;
        QTest::newRow("port above 16 bits") << "10.0.0.7" << "65536" << "10.0.0.7" << 0;
        QTest::newRow("port not a number") << "10.0.0.7" << "abc" << "10.0.0.7" << 0;
        // A host that is not an IP literal gives a null address, written as "" in the table, while
        // its port is still parsed.
        QTest::newRow("host name") << "receiver.local" << "8443" << "" << 8443;
        QTest::newRow("IPv6") << "fe80::1" << "443" << "fe80::1" << 443;
    }
    void serviceRecord()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, address);
        QFETCH(int, expectedPort);
        const ServiceDefinition record("quillon", host, port);
        QCOMPARE(record.address().isNull(), address.isEmpty());
        if (!address.isEmpty())
            QCOMPARE(record.address(), QHostAddress(address));
        QCOMPARE(int(record.port()), expectedPort);
    }

    void serviceRecordCopyAndAssignParents()
    {
        // The parents are declared before the records and so destroyed after them. In the other
        // order a parent would try to delete a child that lives on the stack.
        QObject a, b;
        ServiceDefinition source("one", "10.0.0.1", "1", &a);
        ServiceDefinition target("two", "10.0.0.2", "2", &b);
        const ServiceDefinition copy(source);
        QCOMPARE(copy.parent(), &a);
        // Assignment takes over the values but leaves the target under its own parent, whereas the
        // copy constructor above also takes the parent.
        target = source;
        QCOMPARE(target.parent(), &b);
        QCOMPARE(target.name(), QString("one"));
        QCOMPARE(target.port(), quint16(1));
    }
};

QTEST_GUILESS_MAIN(TestMeetingId)
#include "tst_meetingid.moc"
