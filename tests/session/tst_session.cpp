/*
 * Checks how a session object and a set of limits take their state from JSON and report changes by
 * signals. The session tests build a Session from a node, walk it through status changes and read
 * back the node its setters wrote. The limits tests hand Limitations a feature-flag lookup first
 * and then messages, since some keys count only when their flag is on. Both halves are mostly
 * table driven: a _data function fills rows and its partner runs once per row on fresh objects, so
 * rows share no state.
 */
#include <session/limitations.h>
#include <session/session.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using halcyon::Session;
using halcyon::client::Limitations;

// QtTest finds the private slots through the meta-object and pairs each function with the one of
// the same name plus _data. Renaming one of a pair without the other leaves the test without its
// rows.
class TestSession : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a node followed by what the Session built from it must report. Rows that
    // leave keys out pin the fallbacks: "No UID", "No name found", a 0 x 0 size and an idle
    // status.
    void fromNode_data()
    {
        QTest::addColumn<QJsonObject>("node");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("name");
        // The enums are compared as int, so the rows cast them: a streamed value must have exactly
        // the type of its column, in column order.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("os");
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop on windows")
            << QJsonObject{{"uid", "{a}"}, {"name", "Ann"}, {"deviceType", "desktop"}, {"deviceOS", "windows"},
                           {"connection-status", 2}, {"width", 1920}, {"height", 1080}}
            << "{a}" << "Ann" << int(Session::SessionTypeDesktop) << int(Session::SessionOSWindows)
            << int(Session::SessionConnected) << QSize(1920, 1080);
        QTest::newRow("webapp on linux") << QJsonObject{{"deviceType", "webapp"}, {"deviceOS", "linux"}, {"connection-status", 1}}
                                         << "No UID" << "No name found" << int(Session::SessionTypeWebApp)
                                         << int(Session::SessionOSLinux) << int(Session::SessionConnecting) << QSize(0, 0);
        // "googleCast" needs its capital C; the "googlecast small c" row below shows the other
        // spelling falling back to the unknown type. With no "connection-status" the session stays
        // idle.
        QTest::newRow("googleCast, osx") << QJsonObject{{"deviceType", "googleCast"}, {"deviceOS", "osx"}}
                                         << "No UID" << "No name found" << int(Session::SessionTypeGoogleCast)
                                         << int(Session::SessionOSosX) << int(Session::SessionIdle) << QSize(0, 0);
        QTest::newRow("lobby on ios") << QJsonObject{{"deviceType", "lobby"}, {"deviceOS", "ios"}, {"connection-status", 4}}
                                      << "No UID" << "No name found" << int(Session::SessionTypeLobby)
                                      << int(Session::SessionOSiOS) << int(Session::SessionInitialized) << QSize(0, 0);
        QTest::newRow("airplay, android") << QJsonObject{{"deviceType", "airplay"}, {"deviceOS", "android"}}
                                          << "No UID" << "No name found" << int(Session::SessionTypeAirplay)
                                          << int(Session::SessionOSAndroid) << int(Session::SessionIdle) << QSize(0, 0);
        // Type and system names are matched with case: "Desktop" and "Windows" both end as
        // unknown.
        QTest::newRow("capitalised type") << QJsonObject{{"deviceType", "Desktop"}, {"deviceOS", "Windows"}}
                                          << "No UID" << "No name found" << int(Session::SessionTypeUnkown)
                                          << int(Session::SessionOSUnknown) << int(Session::SessionIdle) << QSize(0, 0);
        QTest::newRow("googlecast small c") << QJsonObject{{"deviceType", "googlecast"}} << "No UID" << "No name found"
                                            << int(Session::SessionTypeUnkown) << int(Session::SessionOSUnknown)
                                            << int(Session::SessionIdle) << QSize(0, 0);
        // Values of the wrong JSON type count as absent, field by field: the width "wide" gives 0
        // while the height next to it keeps its 720, and the status "2" is a string, so it is not
        // read as connected.
        QTest::newRow("wrong types")
            << QJsonObject{{"uid", 12}, {"name", QJsonArray{}}, {"deviceType", 1}, {"deviceOS", true},
                           {"width", "wide"}, {"height", 720}, {"connection-status", "2"}}
            << "No UID" << "No name found" << int(Session::SessionTypeUnkown) << int(Session::SessionOSUnknown)
            << int(Session::SessionIdle) << QSize(0, 720);
        QTest::newRow("status out of range") << QJsonObject{{"connection-status", 42}} << "No UID" << "No name found"
                                             << int(Session::SessionTypeUnkown) << int(Session::SessionOSUnknown)
                                             << int(Session::SessionIdle) << QSize(0, 0);
    }
    void fromNode()
    {
        QFETCH(QJsonObject, node);
        QFETCH(QString, uid);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, os);
        QFETCH(int, status);
        QFETCH(QSize, size);
        // A missing, non-numeric or too large status ends in a refused change, and the session
        // stays idle. ignoreMessage also fails the test if the warning never comes, so it is set
        // only for those rows; the other rows use 1, 2 and 4, which are allowed from idle. It must
        // precede the constructor, which logs the warning.
        if (!node.value("connection-status").isDouble() || node.value("connection-status").toInt() > 6)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Changing from \"Session Idle\" to \".*\" is not allow"));
        Session session(node);
        QCOMPARE(session.uid(), uid);
        QCOMPARE(session.name(), name);
        QCOMPARE(int(session.type()), type);
        QCOMPARE(int(session.os()), os);
        QCOMPARE(int(session.status()), status);
        QCOMPARE(session.size(), size);
        // The node is kept as given, whatever the setters wrote on the way.
        QCOMPARE(session.toJson(), node);
        QVERIFY(!session.camEnabled());
        QVERIFY(!session.outputEnabled());
    }

    // The numbers are SessionStatus values, as the row names tell: -1 idle, 0 disconnected, 1
    // connecting, 2 connected, 3 disconnecting, 4 initialized, 5 failed, 6 closed.
    void statusTransitions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("idle -> connecting") << -1 << 1 << true;
        QTest::newRow("idle -> disconnected") << -1 << 0 << false;
        QTest::newRow("idle -> failed") << -1 << 5 << false;
        QTest::newRow("connecting -> connected") << 1 << 2 << true;
        QTest::newRow("connecting -> idle") << 1 << -1 << false;
        QTest::newRow("connecting -> initialized") << 1 << 4 << false;
        QTest::newRow("connected -> failed") << 2 << 5 << true;
        QTest::newRow("connected -> connecting") << 2 << 1 << false;
        QTest::newRow("disconnecting -> disconnected") << 3 << 0 << true;
        QTest::newRow("disconnected -> idle") << 0 << -1 << true;
        QTest::newRow("disconnected -> connected") << 0 << 2 << false;
        QTest::newRow("failed -> connecting") << 5 << 1 << true;
        QTest::newRow("failed -> closed") << 5 << 6 << false;
        QTest::newRow("closed -> disconnecting") << 6 << 3 << true;
        QTest::newRow("initialized -> failed") << 4 << 5 << true;
    }
    void statusTransitions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, allowed);
        // Reach "from" along allowed steps.
        static const QMap<int, QList<int>> paths{{-1, {}},        {1, {1}},       {2, {2}},  {3, {3}},
                                                 {0, {3, 0}},     {5, {4, 5}},    {6, {2, 6}}, {4, {4}}};
        // A new session is idle, so the empty path for -1 takes no step. Failed (5) goes through
        // initialized, 4 then 5, because idle -> failed is itself a refused row.
        Session session;
        for (int step : paths.value(from))
            session.setStatus(Session::SessionStatus(step));
        // Guards the setup: if a step on the path were refused, the row would otherwise test the
        // wrong starting status.
        QCOMPARE(int(session.status()), from);
        // Created after the walk, so it counts only the change under test and not the steps that
        // led to "from".
        QSignalSpy changed(&session, &Session::statusChanged);
        if (!allowed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not allow"));
        session.setStatus(Session::SessionStatus(to));
        QCOMPARE(int(session.status()), allowed ? to : from);
        QCOMPARE(changed.count(), allowed ? 1 : 0);
        if (allowed)
            QCOMPARE(session.toJson().value("connection-status").toInt(), to);
        session.setStatus(session.status()); // same value: nothing, no log
        QCOMPARE(changed.count(), allowed ? 1 : 0);
    }

    // Idle -> disconnected is refused as a direct step, so close() needs one status in between,
    // which is why two changes are counted. Disconnecting fits: the table allows the step from it
    // to disconnected.
    void closeFromIdleEndsDisconnected()
    {
        Session session;
        QSignalSpy changed(&session, &Session::statusChanged);
        session.close();
        QCOMPARE(session.status(), Session::SessionDisconnected);
        QCOMPARE(changed.count(), 2);
    }

    void settersWriteTheNode()
    {
        Session session(QJsonObject{{"uid", "u"}, {"connection-status", 1}});
        QSignalSpy approved(&session, &Session::isScreenApprovedChanged);
        session.setIsScreenApproved(true); // not presenting: "activeDisplay" stays false
        // Comparing with QJsonValue(false) also proves the key was written, since a missing key
        // gives an undefined value, which is not equal to false. The approval itself is held apart
        // from it and reads 1 on the next line.
        QCOMPARE(session.toJson().value("activeDisplay"), QJsonValue(false));
        QCOMPARE(session.isScreenApproved(), 1);
        QCOMPARE(approved.count(), 1);
        session.setSize(QSize(1280, 720));
        session.setScreenEnabled(false); // a node without "mutedScreen" reads as enabled
        session.setTeacherStatus(Session::TeacherStatusActive);
        const QJsonObject node = session.toJson();
        QCOMPARE(node.value("width").toInt(), 1280);
        // The node stores the opposite sense of the setter: disabling the screen writes
        // "mutedScreen" as true.
        QCOMPARE(node.value("mutedScreen"), QJsonValue(true));
        QCOMPARE(node.value("teacher").toInt(), 3);
        // Looking up a source in a session that has none logs this warning and returns null.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No Sources in session."));
        QCOMPARE(session.getSource("screenAD"), nullptr);
    }

    void limitationUpdates_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("key");
        // The rows wrap these names in QByteArray because a bare literal would be streamed as a
        // QString and not match the column.
        QTest::addColumn<QByteArray>("property");
        // True when the property must take the value sent, false when it must stay 0 although the
        // message turns it on.
        QTest::addColumn<bool>("follows");
        QTest::newRow("activeDisplayAllow, no flag needed") << QStringList{} << "activeDisplayAllow" << QByteArray("activeDisplayAllow") << true;
        QTest::newRow("realTimeMediaStatsEnabled") << QStringList{} << "realTimeMediaStatsEnabled" << QByteArray("realTimeStatsAllow") << true;
        QTest::newRow("maxUsersGridView") << QStringList{} << "maxUsersGridView" << QByteArray("maxGridUsers") << true;
        QTest::newRow("grid maximize without flag") << QStringList{} << "grid-maximize-allow" << QByteArray("gridMaximizeAllow") << false;
        QTest::newRow("grid maximize with flag") << QStringList{"GRID_VIEW_MAXIMIZE"} << "grid-maximize-allow" << QByteArray("gridMaximizeAllow") << true;
        QTest::newRow("reconnect without flag") << QStringList{"PREVIEW_SCREEN"} << "reconnect-allow" << QByteArray("reconnectAllow") << false;
        // Either of the two reconnection flags is enough for "reconnect-allow"; this row and the
        // next try them one at a time.
        QTest::newRow("reconnect, signalling flag") << QStringList{"SIGNALING_RECONNECTION"} << "reconnect-allow" << QByteArray("reconnectAllow") << true;
        QTest::newRow("reconnect, WebRTC flag") << QStringList{"WEBRTC_RECONNECTION"} << "reconnect-allow" << QByteArray("reconnectAllow") << true;
        // The two preview flags do not stand in for each other, although one name contains the
        // other. The lookup in the test compares whole list entries, so "PREVIEW_SCREEN" is not
        // found in this row.
        QTest::newRow("preview without flag") << QStringList{"MODERATOR_PREVIEW_SCREEN"} << "preview-screen-allow" << QByteArray("previewScreenAllow") << false;
        QTest::newRow("preview with flag") << QStringList{"PREVIEW_SCREEN"} << "preview-screen-allow" << QByteArray("previewScreenAllow") << true;
        QTest::newRow("moderator preview without flag") << QStringList{"PREVIEW_SCREEN"} << "moderator-preview-screen-allow" << QByteArray("moderatorPreviewScreenAllow") << false;
        QTest::newRow("moderator preview with flag") << QStringList{"MODERATOR_PREVIEW_SCREEN"} << "moderator-preview-screen-allow" << QByteArray("moderatorPreviewScreenAllow") << true;
        QTest::newRow("audio: VoIP unsupported") << QStringList{} << "audioAllow" << QByteArray("voIPAllow") << false;
    }
    void limitationUpdates()
    {
        QFETCH(QStringList, flags);
        QFETCH(QString, key);
        QFETCH(QByteArray, property);
        QFETCH(bool, follows);
        Limitations limitations;
        // Set before the first update, because the flags decide which keys of a message take
        // effect.
        limitations.setFeatureFlags([flags](const QString &flag) { return flags.contains(flag); });
        // Brings switches and the numeric limit to one int, so that a single comparison serves all
        // rows: true reads as 1, and the grid limit as its number. property() gives an invalid
        // QVariant for an unknown name, which also reads as 0, so the names in the rows must match
        // the declared properties.
        const auto read = [&] {
            if (property == "reconnectAllow")
                return limitations.reconnectAllow() ? 1 : 0;
            if (property == "moderatorPreviewScreenAllow")
                return limitations.moderatorPreviewScreenAllow() ? 1 : 0;
            return limitations.property(property).toInt();
        };
        QJsonObject all{{"audioAllow", true}, {"cameraAllow", true}};
        // insert replaces an existing key, so the "audioAllow" row still sends that key once.
        all.insert(key, key == "maxUsersGridView" ? QJsonValue(12) : QJsonValue(true));
        const int on = key == "maxUsersGridView" ? 12 : 1;

        // "maxUsers" is in none of these messages, so its first change comes from the default and
        // not from the row's own key.
        QSignalSpy anyChange(&limitations, &Limitations::maxUsersChanged); // -1 -> 0: always
        limitations.update(all);
        QCOMPARE(read(), follows ? on : 0);
        QCOMPARE(anyChange.count(), 1);
        QCOMPARE(limitations.maxUsers(), 0);

        // The same message again changes nothing; one without the key turns it off.
        limitations.update(all);
        QCOMPARE(anyChange.count(), 1);
        // The key is present here but holds a string. Neither "12" nor "true" is converted, so the
        // limit falls back to 0 just as for an absent key.
        limitations.update(QJsonObject{{key, key == "maxUsersGridView" ? QJsonValue("12") : QJsonValue("true")}});
        QCOMPARE(read(), 0);
    }

    // An update describes the full set of limits: what it leaves out is switched off, not kept.
    void missingKeyEmitsItsSignal()
    {
        Limitations limitations;
        // Every flag is on, so "reconnect-allow" really becomes true first and has something to
        // lose.
        limitations.setFeatureFlags([](const QString &) { return true; });
        limitations.update(QJsonObject{{"whiteBoardAllow", true}, {"reconnect-allow", true}, {"maxUsers", 5}});
        QCOMPARE(limitations.maxUsers(), 5);
        // Both spies start after the limits were turned on, so the single signal each expects is
        // the one for switching off.
        QSignalSpy whiteboard(&limitations, &Limitations::whiteBoardAllowChanged);
        QSignalSpy reconnect(&limitations, &Limitations::reconnectAllowChanged);
        limitations.update(QJsonObject{});
        QVERIFY(!limitations.whiteBoardAllow());
        QVERIFY(!limitations.reconnectAllow());
        QCOMPARE(whiteboard.count(), 1);
        QCOMPARE(reconnect.count(), 1);
        QCOMPARE(limitations.maxUsers(), 0);
        // Before any update the grid limit is -1, which tells "nothing received yet" from the 0
        // left by a message without the key.
        QCOMPARE(Limitations().maxGridUsers(), -1);
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
