// A client process for tst_analyticsstart: starts analytics as the client does, through the QML
// singleton, joins and leaves a meeting after the QML engine has gone, and prints whether
// reporting is on. Arguments: the test folder, the collector address. It waits for a line on
// its standard input before it exits, so that the test can see what arrived first, and closes
// analytics as the client program does at a clean exit.

#include "../net/fakesettings.h"

#include <app/analyticsmanager.h>
#include <app/appconfigurationmanager.h>
#include <app/obanalyticscontroller.h>
#include <testfolders.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    testsupport::useTestFolders(folder, "AnalyticsTests", "analytics_client_probe");
    // The test may give a data folder of its own.
    if (!dataHome.isEmpty())
        qputenv("XDG_DATA_HOME", dataHome);
    using halcyon::client::AnalyticsManager;
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QStringLiteral("analytics/collector"), QString::fromLocal8Bit(argv[2])}}));
    qmlRegisterSingletonType<AnalyticsManager>("Halcyon", 1, 0, "Analytics", &AnalyticsManager::qmlInstance);

    {
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData("import QtQml\nimport Halcyon 1.0\nQtObject { Component.onCompleted: Analytics.homeSettingsPressed() }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 3;
        }
        AnalyticsManager::instance()->startMeetingTracking(QStringLiteral("probe-meeting"), false, true, 1);
        AnalyticsManager::instance()->trackEvent(halcyon::obanalytics::OBAnalyticsEvent::JoinMeeting);
    }
    // The engine has gone; the meeting is left as the client does while it shuts down.
    AnalyticsManager::instance()->stopMeetingTracking();
    std::printf("reporting %d\n", halcyon::obanalytics::OBAnalyticsController::instance().isReporting() ? 1 : 0);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    halcyon::obanalytics::OBAnalyticsController::instance().close();
    return 0;
}
