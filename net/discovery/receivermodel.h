#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace halcyon {
namespace discovery {
struct MachineInfo;
}

namespace client {
namespace discovery {

// A receiver of the directory as the start screen lists it.
struct ReceiverInfo
{
    QString name;
    QString meetingId;
    QString memberId;

    static QSharedPointer<ReceiverInfo> fromMachineInfo(const halcyon::discovery::MachineInfo &info);
};

// The receivers of the last directory answer, in the directory's order.
class ReceiverModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        MeetingIdRole,
        MemberIdRole,
    };

    explicit ReceiverModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setReceivers(const QVector<QSharedPointer<ReceiverInfo>> &receivers);
    void clear();
    // The meeting ID of the first receiver with this member id, or "".
    QString meetingIdForMember(const QString &memberId) const;

private:
    QVector<QSharedPointer<ReceiverInfo>> m_receivers;
};

} // namespace discovery
} // namespace client
} // namespace halcyon
