/*
 * Keeps a user's preferences in memory, backed by a store on disk, and tells QML and C++ listeners
 * when one changes. Reading takes the value straight from a member; a change goes in through a
 * setter, with private helpers that take the member, the new value, its store key and the signal
 * to announce it with. The enciphered values have helpers of their own. SystemManager's
 * initDevices uses the camera, microphone and speaker names kept here as its saved choices and
 * writes a replacement back when a saved device is gone.
 */
#pragma once

#include <QObject>
#include <QString>

// A forward declaration is enough, as the class holds just a pointer to the store; code that calls
// into it has to include the QSettings header itself.
class QSettings;

namespace halcyon {

// The settings of the user account (not of the machine): display name, device choices,
// audio/video preferences, proxy, UI language, sign-in token and the directory identifier.
// Every value is read once at construction and written at once when it changes. The display
// name, the token and the proxy password are stored enciphered under the device serial.
class SettingsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool fileSharing READ fileSharing WRITE setFileSharing NOTIFY fileSharingChanged)
    Q_PROPERTY(bool cloudConnection READ cloudConnection WRITE setCloudConnection NOTIFY cloudConnectionChanged)
    Q_PROPERTY(bool localmeeting READ localmeeting WRITE setLocalmeeting NOTIFY localmeetingChanged)
    Q_PROPERTY(bool airplay READ airplay WRITE setAirplay NOTIFY airplayChanged)
    Q_PROPERTY(bool pin READ pin WRITE setPin NOTIFY pinChanged)
    Q_PROPERTY(QString background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QString playoutDevice READ playoutDevice WRITE setPlayoutDevice NOTIFY playoutDeviceChanged)
    Q_PROPERTY(QString recordingDevice READ recordingDevice WRITE setRecordingDevice NOTIFY recordingDeviceChanged)
    Q_PROPERTY(QString cameraDevice READ cameraDevice WRITE setCameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(bool muteLocalAudio READ muteLocalAudio WRITE setMuteLocalAudio NOTIFY muteLocalAudioChanged)
    Q_PROPERTY(bool highFrameRate READ highFrameRate WRITE setHighFrameRate NOTIFY highFrameRateChanged)
    Q_PROPERTY(bool enableTouchback READ enableTouchback WRITE setEnableTouchback NOTIFY enableTouchbackChanged)
    Q_PROPERTY(int proxyType READ proxyType WRITE setProxyType NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyIp READ proxyIp WRITE setProxyIp NOTIFY proxyIpChanged)
    Q_PROPERTY(QString proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyPortChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyUserChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    Q_PROPERTY(QString proxyPAC READ proxyPAC WRITE setProxyPAC NOTIFY proxyPACChanged)
    Q_PROPERTY(ScreenMaxSize screenMaxSize READ screenMaxSize WRITE setScreenMaxSize NOTIFY screenMaxSizeChanged)
    Q_PROPERTY(bool askResolution READ askResolution WRITE setAskResolution NOTIFY askResolutionChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString userToken READ userToken WRITE setUserToken NOTIFY userTokenChanged)

public:
    // The numbers are written out because the enum reaches QML and the meta-object system as
    // integers. Putting a new size in between would change what an existing 1 means, so add new
    // ones after K1080p with a number of their own.
    enum ScreenMaxSize { K720p = 0, K1080p = 1 };
    Q_ENUM(ScreenMaxSize)

    static SettingsManager *instance();
    // The program uses instance(); tests build their own over the same store.
    explicit SettingsManager(QObject *parent = nullptr);
    ~SettingsManager() override;

    // The getters return the member and do not go to the store. A change made to the same store by
    // another instance therefore shows up only in an object built after it.
    QString name() const { return m_name; }
    bool fileSharing() const { return m_fileSharing; }
    bool cloudConnection() const { return m_cloudConnection; }
    bool localmeeting() const { return m_localmeeting; }
    bool airplay() const { return m_airplay; }
    bool pin() const { return m_pin; }
    QString background() const { return m_background; }
    QString playoutDevice() const { return m_playoutDevice; }
    QString recordingDevice() const { return m_recordingDevice; }
    QString cameraDevice() const { return m_cameraDevice; }
    bool muteLocalAudio() const { return m_muteLocalAudio; }
    bool highFrameRate() const { return m_highFrameRate; }
    bool enableTouchback() const { return m_enableTouchback; }
    int proxyType() const { return m_proxyType; }
    QString proxyIp() const { return m_proxyIp; }
    QString proxyPort() const { return m_proxyPort; }
    QString proxyUser() const { return m_proxyUser; }
    QString proxyPassword() const { return m_proxyPassword; }
    QString proxyPAC() const { return m_proxyPAC; }
    ScreenMaxSize screenMaxSize() const { return m_screenMaxSize; }
    bool askResolution() const { return m_askResolution; }
    bool fullScreen() const { return m_fullScreen; }
    QString userToken() const { return m_userToken; }

    // The setters are also the WRITE functions of the properties, so an assignment in QML and a
    // call from C++ take the same path. The fields are private, which leaves outside code no way
    // to change one without its setter.
    void setName(const QString &name);
    void setFileSharing(bool value);
    void setCloudConnection(bool value);
    void setLocalmeeting(bool value);
    void setAirplay(bool value);
    void setPin(bool value);
    void setBackground(const QString &value);
    void setPlayoutDevice(const QString &value);
    void setRecordingDevice(const QString &value);
    // An empty name is valid input: initDevices passes one when the computer has no camera. For
    // microphones and speakers it leaves the saved name alone while the list is empty.
    void setCameraDevice(const QString &value);
    void setMuteLocalAudio(bool value);
    void setHighFrameRate(bool value);
    void setEnableTouchback(bool value);
    // A plain int, so the compiler lets any number through; code that acts on the type has to cope
    // with one it does not know.
    void setProxyType(int value);
    void setProxyIp(const QString &value);
    // The port is text, so an empty field can be kept as it is; whoever opens the connection has
    // to convert it to a number.
    void setProxyPort(const QString &value);
    void setProxyUser(const QString &value);
    void setProxyPassword(const QString &value);
    void setProxyPAC(const QString &value);
    void setScreenMaxSize(ScreenMaxSize value);
    void setAskResolution(bool value);
    void setFullScreen(bool value);
    void setUserToken(const QString &value);

    // Not one of the properties above, so QML cannot bind to it; C++ code reads it here and
    // connects to applicationLanguageChanged() itself.
    QString applicationLanguage() const { return m_applicationLanguage; }
    void setApplicationLanguage(const QString &code);
    // Created and saved on first use; the same for the user from then on.
    QString discoveryServiceId();

    // Where the store lives (the INI file on this platform).
    QString storePath() const;

signals:
    // The signals carry no value. A slot calls the getter to learn the new one, so the member has
    // to be assigned before its signal is emitted.
    void nameChanged();
    void fileSharingChanged();
    void cloudConnectionChanged();
    void localmeetingChanged();
    void airplayChanged();
    void pinChanged();
    void backgroundChanged();
    void playoutDeviceChanged();
    void recordingDeviceChanged();
    void cameraDeviceChanged();
    void muteLocalAudioChanged();
    void highFrameRateChanged();
    void enableTouchbackChanged();
    void proxyTypeChanged();
    void proxyIpChanged();
    void proxyPortChanged();
    void proxyUserChanged();
    void proxyPasswordChanged();
    void proxyPACChanged();
    void screenMaxSizeChanged();
    void askResolutionChanged();
    void fullScreenChanged();
    void userTokenChanged();
    void applicationLanguageChanged();

private:
    // The store; a damaged one is moved aside first (and the user told), for a new one.
    QSettings *openStore();
    // This and writeEncrypted() form a pair: what one wrote in an earlier run, the other must
    // still read. Changing the scheme in one alone would lose values already saved.
    QString readEncrypted(const QString &key) const;
    void writeEncrypted(const QString &key, const QString &value);
    void store(const QString &key, const QVariant &value);
    // T is deduced from both the field and the value, so the two types must match exactly: an int
    // field with a bool value does not compile. Signal is deduced too, which lets the caller pass
    // a member pointer such as &SettingsManager::pinChanged.
    template <typename T, typename Signal>
    void update(T &field, const T &value, const char *key, Signal signal);
    template <typename Signal>
    void updateEncrypted(QString &field, const QString &value, const char *key, Signal signal);

    QSettings *m_store = nullptr;
    QString m_name;
    // The values given here are in place before the constructor's body runs, so no member is ever
    // read uninitialised, even ahead of the stored values.
    bool m_fileSharing = false;
    bool m_cloudConnection = true;
    bool m_localmeeting = false;
    bool m_airplay = true;
    bool m_pin = false;
    QString m_background;
    QString m_playoutDevice;
    QString m_recordingDevice;
    QString m_cameraDevice;
    bool m_muteLocalAudio = true;
    bool m_highFrameRate = true;
    bool m_enableTouchback = true;
    int m_proxyType = 0;
    QString m_proxyIp;
    QString m_proxyPort;
    QString m_proxyUser;
    QString m_proxyPassword;
    QString m_proxyPAC;
    // The default is the enumerator numbered 1. A zeroed value would mean K720p instead, so this
    // initialiser matters.
    ScreenMaxSize m_screenMaxSize = K1080p;
    bool m_askResolution = true;
    bool m_fullScreen = false;
    QString m_applicationLanguage;
    QString m_userToken;
    // Has no change signal, since the identifier stays the same once it exists. Creating it on
    // demand is why discoveryServiceId() is not const.
    QString m_discoveryServiceId;
};

} // namespace halcyon
