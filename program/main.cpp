// Start-up and shut-down of the client.

#include <app/appconfigurationmanager.h>
#include <app/globals.h>
#include <app/obanalyticscontroller.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>
#include <platform/dnssd.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <program/programservices.h>
#include <program/qmlregistrations.h>
#include <app/sentrycontroller.h>
#include <platform/singleinstance.h>
#include <qml/renderloop.h>
#include <qml/translationsmanager.h>
#include <session/client.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>
#include <net/versionmanager.h>
#include <platform/warningbox.h>

#include <QApplication>
#include <QDir>
#include <QDebug>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <memory>
#include <unistd.h>

namespace halcyon {
// Held for the whole life of the process: while it is held, a second start is refused.
std::unique_ptr<platform::SingleInstance> applicationSingleInstanceGuard;
} // namespace halcyon

int main(int argc, char *argv[])
{
    using namespace halcyon;

    // The environment is changed here only, before any thread starts: a thread reading it while
    // it changes can crash (host lookups do, on Qt's pooled threads).
    platform::dnssd::silenceLibraryWarning();
    // Before any thread takes an allocator arena of its own: what each call frees goes back.
    obrtc::WebRTCCore::limitMemoryArenas();
    // What the web engine needs before the application object exists: OpenGL for Qt Quick. The
    // engine itself (its libraries and its processes) is loaded only when a screen that shows a
    // web page imports it, so the start screen runs without it; the OpenGL contexts it shares
    // with that screen's window are set up just before the window (Utils.shareGraphicsContexts).
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Render threads, one a window, unless OpenGL is drawn in software by llvmpipe: chosen once
    // the application object exists (chooseRenderLoop), in a variable made here.
    prepareRenderLoopChoice();
    // The web engine's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    auto *app = new QApplication(argc, argv);
    installProgramServices();
    // "assets/..." is read relative to the working folder. A launcher may start the program
    // elsewhere (the home folder): then the assets beside the program are used.
    if (!QDir(QStringLiteral("assets")).exists()
        && QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("assets")))
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    AppConfigurationManager *config = AppConfigurationManager::instance();
    QApplication::setApplicationName(config->appName());
    QApplication::setOrganizationName(config->organization());

    applicationSingleInstanceGuard = std::make_unique<platform::SingleInstance>(QApplication::applicationName());
    if (!applicationSingleInstanceGuard->tryAcquire()) {
        const QString name = QApplication::applicationName();
        qDebug().noquote() << name + QStringLiteral(" is running. You can not have two instances of ") + name
                + QStringLiteral(" running");
        // The running window comes to the front while this start says why it ends.
        applicationSingleInstanceGuard->requestActivation();
        platform::showWarningBox(name, name + QStringLiteral(" is already running."));
        delete app;
        return -1;
    }

    chooseRenderLoop();

    Globals *globals = Globals::instance();
    globals->setServerIdentity(QStringLiteral(":/certificates/ssl_cert.pem"),
                               QStringLiteral(":/certificates/quillonbox_key-nopass.pem"));
    globals->setClientIdentity(QStringLiteral(":/certificates/quillon_client.crt"),
                               QStringLiteral(":/certificates/quillon_client.key"),
                               config->clientKeyPassPhrase());
    globals->setSettingsFileName(QStringLiteral("ClientSettings.ob"));
    config->setSettingsFile();
    QApplication::setApplicationVersion(config->version());

    // The stored proxy is put in force before the first request goes out.
    applyStoredProxySettings();
    // The version manager comes up with the start banner, as the update checks start with it.
    VersionManager::instance();
    logStartBanner();
    auto *sentry = new SentryController();

    registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    pixlane::OBQTSurfaceItem::registerQmlType();

    qDebug() << "Initializing engine";
    auto *engine = new QQmlApplicationEngine();
    registerQmlTypes();
    engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    engine->addImportPath(QStringLiteral("qrc:/"));
    // The language in use is applied before the root QML exists, so that its texts come out
    // translated as they are created instead of being translated again once all are there.
    const int translator = qmlTypeId("Halcyon", 1, 0, "TranslatorManager");
    if (auto *translations = engine->singletonInstance<TranslationsManager *>(translator))
        translations->loadLanguages();
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    int result = -1;
    if (!engine->rootObjects().isEmpty()) {
        sentry->reinstallBackend();
        QPointer<QQuickWindow> window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        applicationSingleInstanceGuard->listenForActivation([window] {
            if (!window)
                return;
            qInfo() << "Another start asked for this instance: bringing its window to the front";
            if (window->visibility() == QWindow::Minimized || !window->isVisible())
                window->showNormal();
            window->raise();
            window->requestActivate();
        });
        result = app->exec();
    }

    delete engine;
    // The client the window showed is the program's: it goes after the window.
    Client::destroyInstance();
    // The RTC layer's process-wide objects outlive the application object: its calls and
    // threads end now, while everything they use is still there.
    obrtc::OBRtc::instance()->shutdown();
    // After the last event (the meeting's end goes with the client): the event database is
    // closed, and its journal with it.
    obanalytics::OBAnalyticsController::instance().close();
    delete sentry;
    delete app;
    return result;
}
