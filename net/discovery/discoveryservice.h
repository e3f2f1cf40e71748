#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QJsonObject;
class QNetworkReply;
class QNetworkRequest;

namespace halcyon {
namespace discovery {

// One member (receiver) of the cloud receiver directory.
struct MachineInfo
{
    QString memberId;
    QString roomName;
    QString branding;
    QString meetingId;
    QString role;
    QDateTime lastSeen;
};

// The client's side of the cloud receiver directory: lists the members of a brand and role that
// were seen recently, and writes one member record. Every request carries a fresh random token
// and its keyed signature. The directory's address and signing key are settings-file values
// (kBaseUrlSetting, kSigningKeySetting) with built-in defaults.
class Service : public QObject
{
    Q_OBJECT
public:
    static const char *const kBaseUrlSetting;
    static const char *const kSigningKeySetting;
    static const char *const kMembersPath;
    static constexpr int kRequestTimeoutMs = 5000;

    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    // Sends the member query; false when it was refused (empty filter, no network access). The
    // answer comes as machineInfoListReceived.
    virtual bool getMachineInfos(const QString &branding, const QString &role, int maxMemberAgeSeconds);
    // Sends the member record; false when refused. The result comes as publishMachineInfoFinished.
    virtual bool publishMachineInfo(const MachineInfo &info);
    // Replies to the queries sent so far are dropped when they arrive: they signal nothing.
    void discardPendingQueries();

    // The signed-request headers of a token: the signature is HMAC-SHA1 under the signing key, in
    // padded Base64.
    static QString _getRandomString();
    QString _getRandomSignature(const QString &randomString) const;

Q_SIGNALS:
    // Once for every answered member query. succeeded is false when the directory could not be
    // asked or gave no usable answer (an error status, a time-out, a body that is not a member
    // list): infos is then empty and says nothing about the directory's members.
    void machineInfoListReceived(const QList<halcyon::discovery::MachineInfo> &infos, bool succeeded);
    void publishMachineInfoFinished(bool result);

private:
    void onGetMachineInfosFinished(QNetworkReply *reply, quint64 generation);
    void onPublishMachineInfoFinished(QNetworkReply *reply);
    // The members of a 200 reply; ok is false when the body is not an object with a member array.
    QList<MachineInfo> _parseResponse(QNetworkReply *reply, bool *ok) const;
    static MachineInfo parseMachineInfo(const QJsonObject &object);
    QByteArray toJson(const MachineInfo &info) const;
    QString baseUrl() const;
    QString signingKey() const;
    void sign(QNetworkRequest &request) const;

    quint64 m_generation = 0;
};

} // namespace discovery
} // namespace halcyon

Q_DECLARE_METATYPE(halcyon::discovery::MachineInfo)
