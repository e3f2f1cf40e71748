// The WebRTC reconnection schedule: restarts after the table's delays (shortened here through the
// test-only setting), the wait after each restart, the limit, and pausing while signalling is down.
#include <session/disconnectionmanager.h>
#include <session/webrtcreconnectionmanager.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using halcyon::DisconnectionManager;
using halcyon::WebRTCReconnectionManager;

class TestReconnection : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Scaled by 1/100: 0, 30, 50 ms restarts and a 300 ms wait.
        WebRTCReconnectionManager::setRetryDelaysForTesting({0, 30, 50});
        DisconnectionManager::setWaitIntervalForTesting(300);
    }

    void defaultsStay()
    {
        QCOMPARE(DisconnectionManager::kWaitMs, 30000);
        QCOMPARE(WebRTCReconnectionManager::kMaxRetries, 3);
    }

    // Each failure after a restart schedules the next, with growing delays; the fourth gives up.
    void failingCallGivesUpAfterThreeRestarts()
    {
        WebRTCReconnectionManager manager;
        QSignalSpy retries(&manager, &WebRTCReconnectionManager::retryTimerFinished);
        QSignalSpy givenUp(&manager, &WebRTCReconnectionManager::timerFinished);
        QList<qint64> delays;
        QElapsedTimer clock;
        for (int failure = 1; failure <= 3; ++failure) {
            clock.start();
            manager.handleSessionFailure("me");
            QVERIFY(retries.wait(2000) || retries.size() == failure);
            QCOMPARE(retries.size(), failure);
            delays << clock.elapsed();
        }
        QVERIFY(delays[1] >= 25 && delays[2] >= 45);
        QVERIFY(delays[0] < delays[2]);
        manager.handleSessionFailure("me");
        QCOMPARE(givenUp.size(), 1);
        QCOMPARE(givenUp.first().first().toString(), QString("me"));
        QCOMPARE(retries.size(), 3);
    }

    void waitExpiresWithoutNews()
    {
        WebRTCReconnectionManager manager;
        QSignalSpy retries(&manager, &WebRTCReconnectionManager::retryTimerFinished);
        QSignalSpy givenUp(&manager, &WebRTCReconnectionManager::timerFinished);
        manager.handleSessionFailure("me");
        QVERIFY(retries.wait(1000));
        QVERIFY(givenUp.wait(2000));
        // The count went with the wait: a new failure starts from the first delay.
        manager.handleSessionFailure("me");
        QVERIFY(retries.wait(1000));
        QCOMPARE(givenUp.size(), 1);
    }

    void resetStopsEverything()
    {
        WebRTCReconnectionManager manager;
        QSignalSpy retries(&manager, &WebRTCReconnectionManager::retryTimerFinished);
        QSignalSpy givenUp(&manager, &WebRTCReconnectionManager::timerFinished);
        manager.handleSessionFailure("me");
        QVERIFY(retries.wait(1000));
        manager.handleSessionFailure("me"); // second restart pending (30 ms)
        manager.resetAll();
        QTest::qWait(400);
        QCOMPARE(retries.size(), 1);
        QCOMPARE(givenUp.size(), 0);
    }

    void pausedWhileSignallingReconnects()
    {
        WebRTCReconnectionManager manager;
        QSignalSpy retries(&manager, &WebRTCReconnectionManager::retryTimerFinished);
        QSignalSpy givenUp(&manager, &WebRTCReconnectionManager::timerFinished);
        manager.setRetriesEnabled(false);
        manager.handleSessionFailure("me");
        manager.handleSessionFailure("other");
        QTest::qWait(100);
        QCOMPARE(retries.size(), 0);
        manager.setRetriesEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(retries.size(), 2, 1000);
        QCOMPARE(givenUp.size(), 0);
    }

    // Resuming after every restart was used and no wait is left gives the session up instead of
    // scheduling a restart the table has no delay for.
    void resumingWithRestartsUsedUp()
    {
        WebRTCReconnectionManager manager;
        QSignalSpy retries(&manager, &WebRTCReconnectionManager::retryTimerFinished);
        QSignalSpy givenUp(&manager, &WebRTCReconnectionManager::timerFinished);
        for (int failure = 1; failure <= 3; ++failure) {
            manager.handleSessionFailure("me");
            QTRY_COMPARE_WITH_TIMEOUT(retries.size(), failure, 1000);
        }
        // Signalling drops and comes back while the last wait runs: the wait is kept.
        manager.setRetriesEnabled(false);
        manager.setRetriesEnabled(true);
        QCOMPARE(givenUp.size(), 0);
        QCOMPARE(retries.size(), 3);
        QVERIFY(givenUp.wait(2000));
        QCOMPARE(retries.size(), 3);
    }

    void waitIsNotRestarted()
    {
        DisconnectionManager::setWaitIntervalForTesting(1000);
        DisconnectionManager manager;
        QSignalSpy finished(&manager, &DisconnectionManager::timerFinished);
        QElapsedTimer clock;
        clock.start();
        manager.startDisconnectionTimer("x");
        QTest::qWait(600);
        manager.startDisconnectionTimer("x");
        QCOMPARE(manager.disconnectionTimerCount(), 1);
        QVERIFY(finished.wait(3000));
        QVERIFY2(clock.elapsed() < 1590, "a restarted wait would end 1600 ms after the start");
        QVERIFY(!manager.hasDisconnectionTimer("x"));
    }
};

QTEST_MAIN(TestReconnection)
#include "tst_reconnection.moc"
