/*
 * Polls the directory service for receivers and feeds the answers into a model that the screen
 * sees through a sorted proxy. start() sets the role, asks at once and lets the timer repeat;
 * selectReceiver() pauses the timer and uses the next answer to look up the chosen receiver's
 * meeting ID. Both kinds of answer arrive in onReceiverListReceived(), where m_validating tells
 * them apart.
 */
#include <net/discovery/discoverymanager.h>

#include <app/appconfigurationmanager.h>

#include <QDebug>

namespace halcyon {
namespace client {
namespace discovery {

const char *const DiscoveryManager::kPollIntervalSetting = "discovery/pollInterval";

namespace {
const char *const kTag = "[Receiver discovery]";
}

DiscoveryManager::DiscoveryManager(const QString &branding, QObject *parent, halcyon::discovery::Service *service)
    : QObject(parent)
    , m_branding(branding)
    , m_service(service)
{
    m_sorted.setSourceModel(&m_model);
    m_sorted.setSortRole(ReceiverModel::NameRole);
    m_sorted.setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sorted.sort(0, Qt::AscendingOrder);
    connect(&m_sorted, &QSortFilterProxyModel::modelReset, this, &DiscoveryManager::itemCountChanged);

    const int interval = AppConfigurationManager::instance()
                             ->settingsValue(QString::fromLatin1(kPollIntervalSetting), QString())
                             .toInt();
    // An unset, non-numeric or negative setting ends up at the default: "15000" gives 15000, while
    // "abc" converts to 0 and gives 30000.
    m_timer.setInterval(interval > 0 ? interval : kDefaultPollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DiscoveryManager::onTimeout);
    if (m_service) {
        // The destructor deletes the service, so no parent may delete it as well.
        m_service->setParent(nullptr);
        connect(m_service, &halcyon::discovery::Service::machineInfoListReceived, this,
                &DiscoveryManager::onReceiverListReceived);
    }
}

DiscoveryManager::~DiscoveryManager()
{
    m_timer.stop();
    disconnect(this, nullptr, this, nullptr);
    delete m_service;
}

// False means that no answer is to be expected; selectReceiver() relies on this to finish by
// itself.
bool DiscoveryManager::query()
{
    return m_service && m_service->getMachineInfos(m_branding, m_role, kMaxMemberAgeSeconds);
}

void DiscoveryManager::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void DiscoveryManager::onTimeout() { query(); }

// The first call takes the role branch too, since m_role starts empty. A restart in the same role
// keeps the listed receivers on screen until the new answer.
void DiscoveryManager::start(bool asTeacher)
{
    const QString role = asTeacher ? QStringLiteral("teacher") : QStringLiteral("any");
    if (role != m_role) {
        m_role = role;
        // Answers for the other role no longer count.
        if (m_service)
            m_service->discardPendingQueries();
        m_model.clear();
        m_validating = false;
        m_selectedMemberId.clear();
        m_selectedMeetingId.clear();
    }
    m_running = true;
    setState(Idle);
    query();
    m_timer.start();
}

void DiscoveryManager::stop()
{
    m_running = false;
    m_timer.stop();
    // What is still on its way belongs to the stopped run.
    if (m_service)
        m_service->discardPendingQueries();
    m_model.clear();
    // A Join under way is abandoned with the run: its answer will not come, and a later poll
    // must not pass for it.
    m_validating = false;
    m_selectedMemberId.clear();
    m_selectedMeetingId.clear();
    setState(Idle);
}

// finishValidation() leaves the state at Validating, so the user of this class calls this once the
// selection has been dealt with.
void DiscoveryManager::resume() { setState(Idle); }

void DiscoveryManager::selectReceiver(const QString &memberId, const QString &meetingId)
{
    m_timer.stop();
    setState(Validating);
    // Set before the query, because the answer is handled by these members.
    m_validating = true;
    m_selectedMemberId = memberId;
    m_selectedMeetingId = meetingId;
    if (!query()) {
        // The directory cannot be asked: the row's meeting ID is the best there is.
        qWarning() << kTag << "The receiver cannot be checked again; joining with the listed meeting ID";
        finishValidation(QString());
    }
}

void DiscoveryManager::finishValidation(const QString &meetingId)
{
    // Chosen before the members are cleared, as the fallback reads one of them. They are cleared
    // before the signal, so a slot may select again.
    const QString chosen = meetingId.isEmpty() ? m_selectedMeetingId : meetingId;
    m_validating = false;
    m_selectedMemberId.clear();
    m_selectedMeetingId.clear();
    if (m_running)
        m_timer.start();
    Q_EMIT receiverSelected(chosen);
}

void DiscoveryManager::onReceiverListReceived(const QList<halcyon::discovery::MachineInfo> &infos, bool succeeded)
{
    if (!m_running && !m_validating) {
        qDebug() << kTag << "Answer while stopped ignored";
        return;
    }
    QVector<QSharedPointer<ReceiverInfo>> receivers;
    receivers.reserve(infos.size());
    for (const auto &info : infos)
        receivers.append(ReceiverInfo::fromMachineInfo(info));

    if (!succeeded)
        qWarning() << kTag << "The directory did not answer; keeping the" << m_model.rowCount() << "listed receivers";
    if (!m_validating) {
        // In a plain poll an empty but successful answer does empty the list.
        if (succeeded)
            m_model.setReceivers(receivers);
        return;
    }
    // During a validation an empty answer does not replace the list, so the receiver's row stays
    // available to the lookup below.
    if (succeeded && !receivers.isEmpty() && m_running)
        m_model.setReceivers(receivers);
    // Looked up after the update: a row listed with meeting 111 and now reported with 222 yields
    // 222. An empty result falls back to the ID given to selectReceiver().
    finishValidation(m_model.meetingIdForMember(m_selectedMemberId));
}

} // namespace discovery
} // namespace client
} // namespace halcyon
