/*
 * Gathers what the sound, camera, native-event and network objects report and passes it on as the
 * signals of one object. Construction runs setUp(), which wires those sources;
 * startNetworkMonitor() and initDevices() are separate later steps that fill in the addresses and
 * apply the saved devices. The cached microphone and speaker lists are shared by initDevices(),
 * refreshDevices() and the list slots, which compare lengths to decide whether to announce a
 * change. Two flags mark the stretches in which reports caused by initDevices() itself must not be
 * passed on.
 */
#include <app/systemmanager.h>

#include <app/appconfigurationmanager.h>
#include <app/audiomonitor.h>
#include <app/nativeeventfilter.h>
#include <app/networkstatesource.h>
#include <app/settingsmanager.h>

#include <app/localaudio.h>
#include <app/localcamera.h>

#include <QDebug>
#include <QGuiApplication>
#include <QWindow>

namespace halcyon {

namespace {
// A static inside a function is built on first use, so a maker can be set from any other static's
// initialisation without depending on the order of the files. Until then the std::function is
// empty, which setUp() tests before calling it.
SystemManager::ProxyMaker &proxyMaker()
{
    static SystemManager::ProxyMaker maker;
    return maker;
}
} // namespace

// Has to run before the object is built: setUp() asks for the maker once, and a later call does
// not give an existing object a proxy.
void SystemManager::setProxyMaker(ProxyMaker maker) { proxyMaker() = std::move(maker); }

SystemManager::NetworkStateMaker &networkStateMaker()
{
    static SystemManager::NetworkStateMaker maker;
    return maker;
}

// Can be set later than the proxy maker, since it is first consulted in startNetworkMonitor().
// Once a monitor exists, a new maker has no effect on that object.
void SystemManager::setNetworkStateMaker(NetworkStateMaker maker) { networkStateMaker() = std::move(maker); }

// The object is built by the first call, so the moment of that call matters: with no window yet,
// the constructor drops the native event filter for good.
SystemManager *SystemManager::instance()
{
    static SystemManager manager;
    return &manager;
}

SystemManager::SystemManager()
    : m_hostInfo(-1)
{
    NativeEventFilter *filter = NativeEventFilterFactory::create();
    // The application is tested first, so the window list is not asked for when there is none.
    // Without a window the filter is deleted and setUp() gets null; device changes then arrive
    // through LocalAudio and LocalCamera alone.
    const bool haveWindow = QCoreApplication::instance() && !QGuiApplication::topLevelWindows().isEmpty();
    if (!haveWindow) {
        delete filter;
        filter = nullptr;
    }
    setUp(filter, AudioMonitorFactory::create());
}

// Takes ownership of both watchers: the destructor deletes them, so they must come from new and
// the caller must not delete them.
SystemManager::SystemManager(NativeEventFilter *eventFilter, AudioMonitor *audioMonitor, QObject *parent)
    : QObject(parent)
    , m_hostInfo(-1)
{
    setUp(eventFilter, audioMonitor);
}

// Both constructors end here. The device getters use m_localCamera and m_localAudio without a null
// test, so these have to be set before anyone outside can call them.
void SystemManager::setUp(NativeEventFilter *eventFilter, AudioMonitor *audioMonitor)
{
    if (proxyMaker())
        m_proxy = proxyMaker()(this);
    m_localCamera = LocalCamera::instance();
    m_localAudio = LocalAudio::instance();
    emit typeChanged();
    emit deviceChanged();
    connect(m_localCamera, &LocalCamera::cameraDeviceChanged, this, &SystemManager::cameraDeviceChanged);
    // The RTC layer's lists follow the devices present; the chosen devices may change under a
    // call (a device that went away).
    // Microphones are listed only where calls are made with them (as initDevices does).
    if (AppConfigurationManager::instance()->voIPSupported())
        connect(m_localAudio, &LocalAudio::inputDevicesChanged, this, &SystemManager::onInputDevicesChanged);
    // Speakers are followed whether or not calls are supported, because initDevices() sets up an
    // output device in either case.
    connect(m_localAudio, &LocalAudio::outputDevicesChanged, this, &SystemManager::onOutputDevicesChanged);
    // initDevices tells once, when it is done.
    connect(m_localAudio, &LocalAudio::inputDeviceChanged, this, [this] {
        // The flag is read when the signal arrives, not when it is connected. A setInputDevice()
        // made by initDevices() is thus held back here, while one made later by the user goes
        // through.
        if (!m_initializingDevices)
            emit inputDeviceChanged();
    });
    connect(m_localAudio, &LocalAudio::outputDeviceChanged, this, [this] {
        if (!m_initializingDevices)
            emit outputDeviceChanged();
    });
    // The two loss signals do not say which kind of device they mean, so each lambda adds it as a
    // bool and one handler can serve both.
    connect(m_localAudio, &LocalAudio::inputDeviceLost, this,
            [this](const QString &lost, const QString &current) { onAudioDeviceLost(true, lost, current); });
    connect(m_localAudio, &LocalAudio::outputDeviceLost, this,
            [this](const QString &lost, const QString &current) { onAudioDeviceLost(false, lost, current); });

    m_eventFilter = eventFilter;
    if (m_eventFilter) {
        const QWindowList windows = QGuiApplication::allWindows();
        // The first window found is handed over, or null when a filter was passed to the other
        // constructor while no window exists.
        m_eventFilter->registerEvent(windows.isEmpty() ? nullptr : windows.first());
        connect(m_eventFilter, &NativeEventFilter::devNodeChanged, this, &SystemManager::onDeviceNodeChanged);
        connect(m_eventFilter, &NativeEventFilter::cameraAdded, this, &SystemManager::cameraDevicesChanged);
        connect(m_eventFilter, &NativeEventFilter::cameraRemoved, this, &SystemManager::cameraDevicesChanged);
        connect(m_eventFilter, &NativeEventFilter::recordingDeviceChanged, this, &SystemManager::onInputDevicesChanged);
        connect(m_eventFilter, &NativeEventFilter::playoutDeviceChanged, this, &SystemManager::onOutputDevicesChanged);
    }

    m_audioMonitor = audioMonitor;
    if (m_audioMonitor) {
        // Connected before start(), so that a report made while the monitor starts is not missed.
        connect(m_audioMonitor, &AudioMonitor::audioChanged, this, &SystemManager::onSystemAudioChanged);
        connect(m_audioMonitor, &AudioMonitor::defaultOutputDeviceChanged, this,
                &SystemManager::onDefaultOutputDeviceChanged);
        m_audioMonitor->start();
    }
}

// Signals are cut before each watcher is stopped or deleted, so nothing emitted on the way out
// calls into an object being torn down. LocalCamera and LocalAudio are shared instances and are
// only disconnected. The proxy is deleted here while the members still exist; as a deleted child
// it leaves its parent's list, so QObject does not delete it again.
SystemManager::~SystemManager()
{
    if (m_localCamera)
        disconnect(m_localCamera, nullptr, this, nullptr);
    if (m_localAudio)
        disconnect(m_localAudio, nullptr, this, nullptr);
    if (m_eventFilter) {
        disconnect(m_eventFilter, nullptr, this, nullptr);
        delete m_eventFilter;
    }
    if (m_audioMonitor) {
        disconnect(m_audioMonitor, nullptr, this, nullptr);
        m_audioMonitor->stop();
        delete m_audioMonitor;
    }
    m_interfaces.clear();
    m_inputDevices.clear();
    m_outputDevices.clear();
    delete m_proxy;
    m_proxy = nullptr;
}

// --- network ------------------------------------------------------------------------------------

void SystemManager::startNetworkMonitor()
{
    m_networkStarted = true;
    // The monitor is made and connected once; a second call skips this block but still refreshes
    // the addresses and applies the proxy settings. A maker that returns null leaves the pointer
    // null, so the next call tries again.
    if (!m_networkMonitor && networkStateMaker() && (m_networkMonitor = networkStateMaker()(this))) {
        // A link that comes or goes changes the addresses too.
        connect(m_networkMonitor, &NetworkStateSource::onlineChanged, this, [this] {
            // Refreshed before the signal, so a slot on onlineChanged() that reads ip() gets the
            // address belonging to the new state.
            refreshAddresses();
            emit onlineChanged();
        });
        connect(m_networkMonitor, &NetworkStateSource::internetChanged, this, &SystemManager::internetChanged);
        connect(m_networkMonitor, &NetworkStateSource::accessPointChanged, this, [this] {
            m_accessPoint = m_networkMonitor->accessPoint();
            emit accessPointChanged();
        });
        // A state the monitor reached before the connects above would otherwise go unannounced.
        if (m_networkMonitor->online())
            emit onlineChanged();
        if (m_networkMonitor->internet())
            emit internetChanged();
    }
    // Runs with or without a monitor: setUp() does not fill the addresses, so ip() is empty until
    // this first refresh.
    refreshAddresses();
    // The stored proxy settings, applied quietly (unless the program did so at its start): a
    // failing one falls back on its own.
    if (m_proxy)
        QMetaObject::invokeMethod(m_proxy, "applyStoredSettings", Qt::DirectConnection);
}

QList<QHostAddress> SystemManager::usableAddresses(const QList<QNetworkInterface> &interfaces,
                                                   QList<QNetworkInterface> *kept)
{
    QList<QHostAddress> addresses;
    for (const QNetworkInterface &interface : interfaces) {
        const auto type = interface.type();
        const auto flags = interface.flags();
        // An interface must pass all of these tests. A loopback or tunnel interface already fails
        // on its type, and an Ethernet port that is up but has no cable fails on IsRunning.
        if ((type != QNetworkInterface::Ethernet && type != QNetworkInterface::Wifi)
            || !flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || !flags.testFlag(QNetworkInterface::CanMulticast) || flags.testFlag(QNetworkInterface::IsPointToPoint))
            continue;
        // Kept before its addresses are looked at, so an interface with only IPv6 entries is in
        // this list yet adds nothing to the result.
        if (kept)
            kept->append(interface);
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses << address;
        }
    }
    return addresses;
}

// Replaces the earlier result as a whole and emits ipChanged() even when the addresses are the
// same. QHostInfo serves as a plain holder here; no lookup is made.
void SystemManager::refreshAddresses()
{
    QList<QNetworkInterface> kept;
    const QList<QHostAddress> addresses = usableAddresses(QNetworkInterface::allInterfaces(), &kept);
    m_interfaces = kept;
    m_hostInfo.setAddresses(addresses);
    emit ipChanged();
}

QString SystemManager::ip() const
{
    const QList<QHostAddress> addresses = m_hostInfo.addresses();
    return addresses.isEmpty() ? QString() : addresses.first().toString();
}

// Both follow the network monitor: a link that is up with an address and a route, and an
// answered internet check. Without the monitor neither holds.
bool SystemManager::online() const
{
    return m_networkMonitor && m_networkMonitor->online();
}

bool SystemManager::internet() const
{
    return m_networkMonitor && m_networkMonitor->internet();
}

QString SystemManager::name() const
{
    return QHostInfo::localHostName();
}

void SystemManager::setName(const QString &name)
{
    if (m_hostInfo.hostName() == name)
        return;
    m_hostInfo.setHostName(name);
    emit nameChanged();
}

// --- devices ------------------------------------------------------------------------------------

QString SystemManager::inputDevice() const { return m_localAudio->inputDevice(); }
QString SystemManager::outputDevice() const { return m_localAudio->outputDevice(); }
bool SystemManager::setInputDevice(const QString &device) { return m_localAudio->setInputDevice(device); }
bool SystemManager::setOutputDevice(const QString &device) { return m_localAudio->setOutputDevice(device); }
QString SystemManager::cameraDevice() const { return m_localCamera->currentDevice(); }
void SystemManager::setCameraDevice(const QString &device) { m_localCamera->changeCameraDevice(device); }
// Asked afresh on each call, unlike the microphone and speaker lists, so there is no cached copy
// to update before cameraDevicesChanged() is emitted.
QStringList SystemManager::cameraDevices() const { return m_localCamera->devices(); }
void SystemManager::enableCamera(bool enable) { m_localCamera->setEnabled(enable); }
void SystemManager::selectOutputDeviceById(const QString &deviceId) { m_localAudio->setOutputDeviceById(deviceId); }

void SystemManager::initDevices()
{
    SettingsManager *settings = SettingsManager::instance();
    // From here until it is cleared, the forwarding lambdas in setUp() stay silent; the signals
    // emitted directly below are not affected. A return added in between would have to clear the
    // flag, or later device changes would go unannounced.
    m_initializingDevices = true;
    // A speaker a client left muted for sharing the computer's sound plays again.
    m_localAudio->restoreOutputLeftMuted();
    if (AppConfigurationManager::instance()->voIPSupported()) {
        // A saved camera that is missing is replaced by the last one listed: with A and C present
        // and B saved, C is saved and used. With no camera at all the saved name becomes empty.
        const QStringList cameras = m_localCamera->devices();
        if (settings->cameraDevice().isEmpty() || !cameras.contains(settings->cameraDevice()))
            settings->setCameraDevice(cameras.isEmpty() ? QString() : cameras.last());
        m_localCamera->changeCameraDevice(settings->cameraDevice());
        emit cameraDevicesChanged();
        emit cameraDeviceChanged();

        // Fills the cache that onInputDevicesChanged() and refreshDevices() compare against. A
        // missing microphone is replaced by the first one listed, but an empty list leaves the
        // saved name, so the choice survives a start with nothing plugged in.
        m_inputDevices = m_localAudio->inputDevices();
        if ((settings->recordingDevice().isEmpty() || !m_inputDevices.contains(settings->recordingDevice()))
            && !m_inputDevices.isEmpty())
            settings->setRecordingDevice(m_inputDevices.first());
        m_localAudio->setInputDevice(settings->recordingDevice());
        emit inputDevicesChanged();
        emit inputDeviceChanged();
    } else if (!settings->recordingDevice().isEmpty()) {
        // The microphone chosen before, when it is there.
        m_localAudio->setInputDevice(settings->recordingDevice());
    }

    m_outputDevices = m_localAudio->outputDevices();
    if ((settings->playoutDevice().isEmpty() || !m_outputDevices.contains(settings->playoutDevice()))
        && !m_outputDevices.isEmpty())
        settings->setPlayoutDevice(m_outputDevices.first());
    m_localAudio->setOutputDevice(settings->playoutDevice());
    // Cleared after the last device is set and before the signals, so a change made by a slot they
    // call is announced as usual.
    m_initializingDevices = false;
    emit outputDevicesChanged();
    emit outputDeviceChanged();

    if (m_audioMonitor) {
        // Covers the report of the current default speaker made during attachDefaultDevice();
        // onDefaultOutputDeviceChanged() then records it without announcing it.
        m_attachingMonitor = true;
        m_audioMonitor->attachDefaultDevice();
        m_attachingMonitor = false;
    }
}

void SystemManager::refreshDevices(bool input)
{
    // A reference, so the assignment further down updates the member itself.
    QStringList &cached = input ? m_inputDevices : m_outputDevices;
    QStringList names = input ? m_localAudio->inputDevices() : m_localAudio->outputDevices();
    if (names.size() == cached.size())
        return;
    // The device in use if it is still listed, otherwise the first one, otherwise an empty name.
    // It is only announced by the last line; nothing here switches to it.
    QString current = input ? m_localAudio->inputDevice() : m_localAudio->outputDevice();
    if (!names.contains(current))
        current = names.isEmpty() ? QString() : names.first();
    // Read a second time, so the cache gets the latest list. If the length is back to the cached
    // one by now, the list signal is left out but the device is still announced.
    names = input ? m_localAudio->inputDevices() : m_localAudio->outputDevices();
    if (names.size() != cached.size()) {
        cached = names;
        // Qt defines emit as nothing, so this is an ordinary conditional expression that calls one
        // of two signals. The cache is assigned first, so slots read the new list.
        emit(input ? inputDevicesChanged() : outputDevicesChanged());
    }
    emit(input ? newInputDevice(current) : newOutputDevice(current));
}

// The event does not say which kind of device came or went, so both lists are checked; one whose
// length is unchanged emits nothing.
void SystemManager::onDeviceNodeChanged()
{
    refreshDevices(true);
    refreshDevices(false);
}

// LocalAudio and the native filter can both report the same plug-in. If the list grows from 2 to
// 3, the first call stores it and emits; the second finds 3 and 3 and stays quiet.
void SystemManager::onInputDevicesChanged()
{
    const QStringList names = m_localAudio->inputDevices();
    if (names.size() != m_inputDevices.size()) {
        m_inputDevices = names;
        emit inputDevicesChanged();
    }
}

void SystemManager::onOutputDevicesChanged()
{
    const QStringList names = m_localAudio->outputDevices();
    if (names.size() != m_outputDevices.size()) {
        m_outputDevices = names;
        emit outputDevicesChanged();
    }
}

void SystemManager::onSystemAudioChanged(float volume, bool muted)
{
    emit systemAudioChanged(volume, muted);
}

void SystemManager::onDefaultOutputDeviceChanged(QString newDeviceID)
{
    // Compared before the member is overwritten, and stored even when nothing is emitted, so the
    // report made on attaching becomes the baseline. If that was A, another A is ignored and a
    // following B is announced.
    const bool changed = newDeviceID != m_defaultOutput;
    m_defaultOutput = newDeviceID;
    if (m_attachingMonitor || !changed)
        return;
    emit defaultOutputDeviceChanged(newDeviceID, m_localAudio->outputEnabled());
}

// The replacement has already been chosen when this runs; it is logged and passed on, and no
// device is switched here.
void SystemManager::onAudioDeviceLost(bool input, const QString &lost, const QString &current)
{
    qWarning().noquote() << "[System]" << (input ? "The microphone" : "The speaker") << lost << "went away; now"
                         << (current.isEmpty() ? QStringLiteral("none") : current);
    emit audioDeviceLost(input, lost, current);
}

// --- not on this platform -----------------------------------------------------------------------

void SystemManager::accessPointEnable(QString, QString) { qWarning() << Q_FUNC_INFO << "Not Implemented!!"; }
// Q_FUNC_INFO puts the function's own signature in the warning, so the log shows which of these
// calls was made.
void SystemManager::accessPointDisable() { qWarning() << Q_FUNC_INFO << "Not Implemented!!"; }
void SystemManager::accessPointApplyStoredConfig() { qWarning() << Q_FUNC_INFO << "Not Implemented!!"; }
void SystemManager::openNetworkSettings() { qWarning() << Q_FUNC_INFO << "Not Implemented!!"; }
void SystemManager::openWifiSettings() { qWarning() << Q_FUNC_INFO << "Not Implemented!!"; }
void SystemManager::openDisplaySettings() { qWarning() << Q_FUNC_INFO << "Not Implemented!!"; }

} // namespace halcyon
