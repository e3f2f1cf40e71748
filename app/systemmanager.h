#pragma once

#include <QHostInfo>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace halcyon {

class AudioMonitor;
class NetworkStateSource;
class LocalAudio;
class LocalCamera;
class NativeEventFilter;

// How the client sees the computer it runs on: host name and addresses, network state, the
// cameras, microphones and speakers with the chosen ones, and the system speaker's volume
// and default device. Owns the device and audio watchers and reconciles the saved device
// choices with the devices present.
class SystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(SystemType type READ type NOTIFY typeChanged)
    Q_PROPERTY(DeviceType device READ device NOTIFY deviceChanged)
    Q_PROPERTY(QObject *proxy READ proxy NOTIFY onProxyChanged)
    Q_PROPERTY(WirelessMode wireless READ wireless NOTIFY wirelessChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool internet READ internet NOTIFY internetChanged)
    Q_PROPERTY(bool accessPoint READ accessPoint NOTIFY accessPointChanged)
    Q_PROPERTY(QString inputDevice READ inputDevice WRITE setInputDevice NOTIFY inputDeviceChanged)
    Q_PROPERTY(QString outputDevice READ outputDevice WRITE setOutputDevice NOTIFY outputDeviceChanged)
    Q_PROPERTY(QStringList inputDevices READ inputDevices NOTIFY inputDevicesChanged)
    Q_PROPERTY(QStringList outputDevices READ outputDevices NOTIFY outputDevicesChanged)
    Q_PROPERTY(QString cameraDevice READ cameraDevice WRITE setCameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(QStringList cameraDevices READ cameraDevices NOTIFY cameraDevicesChanged)

public:
    enum SystemType { Windows = 0, MacOS = 1, Android = 2, iOS = 3 };
    Q_ENUM(SystemType)
    enum WirelessMode { Disabled = 0, WiFi = 1, AccesPoint = 2 };
    Q_ENUM(WirelessMode)
    enum DeviceType { PC = 0, Generic = 1, RK3399 = 2, CVTE = 3 };
    Q_ENUM(DeviceType)

    static SystemManager *instance();
    // Makes the proxy settings controller, a child of the system state. The program sets it
    // before the first instance() call; without it there is no proxy controller.
    using ProxyMaker = std::function<QObject *(QObject *parent)>;
    static void setProxyMaker(ProxyMaker maker);
    // Makes the network-state monitor, a child of the system state, when startNetworkMonitor()
    // first runs. The program sets it; without it the machine counts as offline.
    using NetworkStateMaker = std::function<NetworkStateSource *(QObject *parent)>;
    static void setNetworkStateMaker(NetworkStateMaker maker);
    // The program uses instance(); tests build their own, handing in the watchers (either
    // may be null).
    SystemManager(NativeEventFilter *eventFilter, AudioMonitor *audioMonitor, QObject *parent = nullptr);
    ~SystemManager() override;

    void startNetworkMonitor();
    void initDevices();
    void selectOutputDeviceById(const QString &deviceId);

    QString name() const;
    void setName(const QString &name);
    QString ip() const;
    SystemType type() const { return m_type; }
    DeviceType device() const { return m_device; }
    QObject *proxy() const { return m_proxy; }
    WirelessMode wireless() const { return m_wireless; }
    bool online() const;
    bool internet() const;
    bool accessPoint() const { return m_accessPoint; }
    QString inputDevice() const;
    // True when the device is the one calls use (or will use once the computer's sound is no
    // longer recorded); an unknown device, or one the sound layer refuses, changes nothing.
    bool setInputDevice(const QString &device);
    QString outputDevice() const;
    bool setOutputDevice(const QString &device);
    QStringList inputDevices() const { return m_inputDevices; }
    QStringList outputDevices() const { return m_outputDevices; }
    QString cameraDevice() const;
    void setCameraDevice(const QString &device);
    QStringList cameraDevices() const;

    Q_INVOKABLE void enableCamera(bool enable);
    Q_INVOKABLE void accessPointEnable(QString ssid, QString password);
    Q_INVOKABLE void accessPointDisable();
    Q_INVOKABLE void accessPointApplyStoredConfig();
    Q_INVOKABLE void openNetworkSettings();
    Q_INVOKABLE void openWifiSettings();
    Q_INVOKABLE void openDisplaySettings();

    // The addresses of the interfaces as refreshAddresses keeps them (exposed for tests).
    static QList<QHostAddress> usableAddresses(const QList<QNetworkInterface> &interfaces,
                                               QList<QNetworkInterface> *kept = nullptr);
    void refreshAddresses();

signals:
    void nameChanged();
    void ipChanged();
    void typeChanged();
    void deviceChanged();
    void onProxyChanged();
    void wirelessChanged();
    void onlineChanged();
    void internetChanged();
    void accessPointChanged();
    void inputDeviceChanged();
    void newInputDevice(QString device);
    void outputDeviceChanged();
    void newOutputDevice(QString device);
    void inputDevicesChanged();
    void outputDevicesChanged();
    void systemAudioChanged(float volume, bool muted);
    void defaultOutputDeviceChanged(QString newDeviceID, bool enabled);
    void cameraDeviceChanged();
    void cameraDevicesChanged();
    // The microphone or speaker in use went away; `current` is used instead (empty: none).
    void audioDeviceLost(bool input, QString lost, QString current);

private slots:
    void onDeviceNodeChanged();
    void onInputDevicesChanged();
    void onOutputDevicesChanged();
    void onSystemAudioChanged(float volume, bool muted);
    void onDefaultOutputDeviceChanged(QString newDeviceID);

private:
    SystemManager();
    void setUp(NativeEventFilter *eventFilter, AudioMonitor *audioMonitor);
    // Re-reads one device list after a device-node change; see onDeviceNodeChanged.
    void refreshDevices(bool input);
    void onAudioDeviceLost(bool input, const QString &lost, const QString &current);

    QHostInfo m_hostInfo;
    SystemType m_type = Windows;
    DeviceType m_device = PC;
    WirelessMode m_wireless = WiFi;
    QObject *m_proxy = nullptr;
    LocalCamera *m_localCamera = nullptr;
    LocalAudio *m_localAudio = nullptr;
    NativeEventFilter *m_eventFilter = nullptr;
    AudioMonitor *m_audioMonitor = nullptr;
    bool m_networkStarted = false;
    // Follows the links and the internet check from startNetworkMonitor on (a Qt child).
    NetworkStateSource *m_networkMonitor = nullptr;
    bool m_accessPoint = false;
    // The system's default speaker as last reported; the report made when the monitor attaches
    // only sets it (the speaker chosen by the user stays).
    QString m_defaultOutput;
    bool m_attachingMonitor = false;
    bool m_initializingDevices = false;
    QStringList m_inputDevices;
    QStringList m_outputDevices;
    QList<QNetworkInterface> m_interfaces;
};

} // namespace halcyon
