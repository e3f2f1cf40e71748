// Compiled into the client program itself: it reaches the types of every subsystem.

#include <program/qmlregistrations.h>

#include <app/appconfigurationmanager.h>
#include <session/client.h>
#include <app/featureflagsmanager.h>
#include <net/proxy/proxyutils.h>
#include <net/proxy/webviewproxy.h>
#include <app/settingsmanager.h>
#include <app/systemmanager.h>
#include <net/versionmanager.h>
#include <app/analyticsmanager.h>
#include <media/meetingmedia.h>

#include <QAbstractSocket>
#include <QMetaType>
#include <QQmlEngine>

namespace halcyon {

namespace {
const char *const kModule = "Halcyon";
}

void registerQmlTypes()
{
    qRegisterMetaType<QAbstractSocket::SocketError>();

    // In the order of the registration table; each subsystem adds its types at its place.
    qmlRegisterUncreatableType<SettingsManager>(kModule, 1, 0, "SettingsManager",
                                                QStringLiteral("SettingsManager is owned by Client"));
    qmlRegisterUncreatableType<VersionManager>(kModule, 1, 0, "VersionManager",
                                               QStringLiteral("VersionManager is owned by Client"));
    qmlRegisterUncreatableType<SystemManager>(kModule, 1, 0, "SystemManager",
                                              QStringLiteral("SystemManager is owned by Client"));
    qmlRegisterUncreatableType<AppConfigurationManager>(kModule, 1, 0, "AppConfigurationManager",
                                                        QStringLiteral("AppConfigurationManager is owned by Client"));
    qmlRegisterSingletonType<client::AnalyticsManager>(kModule, 1, 0, "Analytics", &client::AnalyticsManager::qmlInstance);
    qmlRegisterUncreatableType<ProxyUtils>(kModule, 1, 0, "ProxyUtils", QString());
    qmlRegisterSingletonType<WebViewProxy>(kModule, 1, 0, "WebViewProxy", &WebViewProxy::qmlInstance);
    qmlRegisterUncreatableType<FeatureFlagsManager>(kModule, 1, 0, "FeatureFlagsManager",
                                                    QStringLiteral("FeatureFlagsManager is owned by Receiver"));
    // The meeting: the "Client" singleton and the types it owns.
    registerSessionQmlTypes();
    // Shared media: the meeting's media list and its items.
    media::registerMediaQmlTypes();
}

} // namespace halcyon
