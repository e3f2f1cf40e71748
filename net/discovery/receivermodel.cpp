/*
 * Exposes a list of receivers to Qt views. Directory records are reduced to ReceiverInfo, and
 * setReceivers swaps in a whole new list; there are no updates of single rows.
 */
#include <net/discovery/receivermodel.h>

#include <net/discovery/discoveryservice.h>

namespace halcyon {
namespace client {
namespace discovery {

QSharedPointer<ReceiverInfo> ReceiverInfo::fromMachineInfo(const halcyon::discovery::MachineInfo &info)
{
    return QSharedPointer<ReceiverInfo>(new ReceiverInfo{info.roomName, info.meetingId, info.memberId});
}

ReceiverModel::ReceiverModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ReceiverModel::rowCount(const QModelIndex &) const { return int(m_receivers.size()); }

QVariant ReceiverModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_receivers.size())
        return {};
    // Dereferenced without a check, as in meetingIdForMember, so the list must not contain null
    // pointers.
    const ReceiverInfo &receiver = *m_receivers.at(index.row());
    switch (role) {
    case NameRole: return receiver.name;
    case MeetingIdRole: return receiver.meetingId;
    case MemberIdRole: return receiver.memberId;
    default: return {};
    }
}

QHash<int, QByteArray> ReceiverModel::roleNames() const
{
    // These are the names by which QML delegates reach the roles.
    return {{NameRole, "name"}, {MeetingIdRole, "meetingId"}, {MemberIdRole, "memberId"}};
}

void ReceiverModel::setReceivers(const QVector<QSharedPointer<ReceiverInfo>> &receivers)
{
    // The swap must stay between the two reset calls, or views would use indexes into the old
    // list.
    beginResetModel();
    m_receivers = receivers;
    endResetModel();
}

void ReceiverModel::clear() { setReceivers({}); }

QString ReceiverModel::meetingIdForMember(const QString &memberId) const
{
    for (const auto &receiver : m_receivers) {
        if (receiver->memberId == memberId)
            return receiver->meetingId;
    }
    return {};
}

} // namespace discovery
} // namespace client
} // namespace halcyon
