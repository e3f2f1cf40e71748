/*
 * Keeps a Bonjour browse running and collects the records it reports by service name, then
 * resolves a requested name into an address and port. start() builds the browser, resolver and
 * resolve timer together and stop() takes them down together, so the three pointers are set or
 * null as a group between calls. A browse error tears the group down and the retry timer, which
 * outlives it, calls start() again after a growing wait. The set of pending names decides whether
 * a resolver reply or error still counts.
 */
#include <net/discovery/bonjourservicemanager.h>

#include <net/discovery/qtbonjour/bonjourservicebrowser.h>
#include <net/discovery/qtbonjour/bonjourserviceresolver.h>

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {
// These times are in milliseconds.
const int kResolveTimeout = 3000;
const int kFirstBrowseRetryDelay = 2000;
const int kMaxBrowseRetryDelay = 60000;
} // namespace

BonjourServiceManager::BonjourServiceManager(const QString &serviceType, QObject *parent)
    : QObject(parent)
    , m_serviceType(serviceType)
{
    qDebug() << Q_FUNC_INFO;
    // Owned by this object and kept across stop(), since it has to fire while the browser and
    // resolver are gone.
    m_browseRetryTimer = new QTimer(this);
    m_browseRetryTimer->setSingleShot(true);
    connect(m_browseRetryTimer, &QTimer::timeout, this, &BonjourServiceManager::start);
    start();
}

BonjourServiceManager::~BonjourServiceManager()
{
    qDebug() << Q_FUNC_INFO;
    // Stopped first so that a waiting retry cannot call start() again.
    m_browseRetryTimer->stop();
    stop();
}

// Runs from the constructor and from the retry timer. Both pointers must be null, as stop() leaves
// them; a second run without stop() would also connect startTimer twice.
void BonjourServiceManager::start()
{
    qDebug() << Q_FUNC_INFO;
    if (m_browser) {
        qWarning() << Q_FUNC_INFO << "Error: BonjourServiceBrowser is already running";
        return;
    }
    if (m_resolver) {
        qWarning() << Q_FUNC_INFO << "Error: BonjourServiceResolver is already running";
        return;
    }
    qDebug() << Q_FUNC_INFO << "Creating BonjourServiceBrowser";
    // Browser, resolver and resolve timer get no parent, so stop() has to delete them.
    m_browser = new qtbonjour::BonjourServiceBrowser();
    qDebug() << Q_FUNC_INFO << "Creating BonjourServiceResolved";
    m_resolver = new qtbonjour::BonjourServiceResolver();
    m_resolveTimer = new QTimer();
    m_resolveTimer->setSingleShot(true);
    // Connected before the browse begins, so that its first records or an early error are not
    // missed.
    makeConnections();
    browseType();
}

void BonjourServiceManager::makeConnections()
{
    connect(this, &BonjourServiceManager::startTimer, this, &BonjourServiceManager::onStartTimer);
    connect(m_browser, &qtbonjour::BonjourServiceBrowser::currentBonjourRecordsChanged, this,
            &BonjourServiceManager::onCurrentBonjourRecordsChanged);
    connect(m_browser, &qtbonjour::BonjourServiceBrowser::error, this, &BonjourServiceManager::onError);
    connect(m_resolver, &qtbonjour::BonjourServiceResolver::bonjourRecordResolved, this,
            &BonjourServiceManager::onBonjourRecordResolved);
    connect(m_resolver, &qtbonjour::BonjourServiceResolver::error, this, &BonjourServiceManager::onErrorWithRecord);
    connect(m_resolveTimer, &QTimer::timeout, this, &BonjourServiceManager::onResolvedServiceTimeout);
}

// Needs the pointers still set, which is why stop() calls it before clearing them. The browser and
// resolver live on until the event loop deletes them, and what they still emit must no longer
// reach this object.
void BonjourServiceManager::undoConnections()
{
    qDebug() << Q_FUNC_INFO;
    // This connection runs from the object to itself, so it does not vanish with the deleted
    // helpers. Left in place, it would make onStartTimer() run twice per resolve after a restart.
    disconnect(this, &BonjourServiceManager::startTimer, this, &BonjourServiceManager::onStartTimer);
    if (m_browser) {
        qDebug() << Q_FUNC_INFO << "Disconnection signals for BonjourBrowser";
        disconnect(m_browser, nullptr, this, nullptr);
    }
    if (m_resolver) {
        qDebug() << Q_FUNC_INFO << "Disconnection signals for BonjourResolved";
        disconnect(m_resolver, nullptr, this, nullptr);
    }
    if (m_resolveTimer) {
        qDebug() << Q_FUNC_INFO << "Disconnection signals for Resolved Timer";
        disconnect(m_resolveTimer, nullptr, this, nullptr);
    }
}

void BonjourServiceManager::browseType()
{
    qDebug() << Q_FUNC_INFO;
    if (m_browser)
        m_browser->browseForServiceType(m_serviceType);
    else
        qWarning() << Q_FUNC_INFO << "BonjourServiceBrowser is NULL";
}

// Merges the list into the known records: a name already present keeps its first record, and a
// name absent from the list is not removed. After the lists A, B and then B, C the map holds A, B
// and C. A record leaves through failResolve() or stop().
void BonjourServiceManager::onCurrentBonjourRecordsChanged(const QList<BonjourRecord> &list)
{
    qDebug() << Q_FUNC_INFO;
    // The browse works: a later error starts over with the shortest wait.
    m_browseRetryDelay = 0;
    QMutexLocker locker(&m_recordsMutex);
    for (const BonjourRecord &record : list) {
        if (m_records.contains(record.serviceName))
            continue;
        qDebug() << Q_FUNC_INFO << "Adding new service to list" << record.serviceName;
        m_records.insert(record.serviceName, record);
    }
}

// An unknown name, or a call while browsing is stopped, is answered with errorResolvingService
// before this method returns, so the caller must be connected beforehand.
void BonjourServiceManager::resolveService(const QString &service)
{
    qDebug() << Q_FUNC_INFO;
    auto it = m_records.constFind(service);
    if (it == m_records.constEnd() || !m_resolver) {
        qWarning() << Q_FUNC_INFO << "No exist a BonjourRecord for the service" << service;
        emit errorResolvingService(service);
        return;
    }
    // Kept as a member because the time-out slot gets no argument and reads the record from here.
    m_currentRecord = it.value();
    qDebug() << Q_FUNC_INFO << "Resolving service ..." << m_currentRecord.serviceName;
    // The name is marked pending and the timer started before the resolver is asked, so that even
    // an immediate answer finds both in place.
    m_pendingResolves.insert(m_currentRecord.serviceName);
    emit startTimer();
    m_resolver->resolveBonjourRecord(m_currentRecord);
}

void BonjourServiceManager::onStartTimer()
{
    if (!m_resolveTimer) {
        qWarning() << Q_FUNC_INFO << "Resolved Timer is not initialized";
        return;
    }
    qDebug() << Q_FUNC_INFO << "Resolved Timer starting...";
    // Starting a running timer begins its countdown anew.
    m_resolveTimer->start(kResolveTimeout);
}

void BonjourServiceManager::onBonjourRecordResolved(const BonjourRecord &record, const QString &hostname, int port)
{
    qDebug() << Q_FUNC_INFO << "Resolved" << record.serviceName << ":" << hostname << "," << port;
    // Tests and clears the mark in one step, so a second answer for the same resolve is dropped as
    // well.
    if (!m_pendingResolves.remove(record.serviceName)) {
        // Its time-out has already been reported: the caller has moved on.
        qDebug() << Q_FUNC_INFO << "Late reply dropped for" << record.serviceName;
        return;
    }
    if (m_resolveTimer && m_resolveTimer->isActive())
        m_resolveTimer->stop();
    const QString ip = record.txt.value(QStringLiteral("ip"));
    // An "ip" entry in the TXT record wins over the host name, which then needs no lookup; without
    // the entry, or with an empty one, the host name is passed on.
    const QString address = ip.isEmpty() ? hostname : ip;
    qDebug() << Q_FUNC_INFO << "Service ip:" << ip;
    emit resolvedService(record.serviceName, address, port);
}

void BonjourServiceManager::onErrorWithRecord(const BonjourRecord &record, DNSServiceErrorType error)
{
    // Just a test here: failResolve() removes the mark itself, as the time-out path needs that
    // too.
    if (!m_pendingResolves.contains(record.serviceName)) {
        qDebug() << Q_FUNC_INFO << "Late error dropped for" << record.serviceName << "->" << errorName(error);
        return;
    }
    failResolve(record, error);
}

// Common end of a resolver error and a time-out. The record is forgotten too, so another
// resolveService() for that name fails at once until the browser reports it again.
void BonjourServiceManager::failResolve(const BonjourRecord &record, DNSServiceErrorType error)
{
    m_pendingResolves.remove(record.serviceName);
    qWarning() << Q_FUNC_INFO << "Error trying to resolve" << record.serviceName << "->" << errorName(error);
    {
        // The lock ends with this block, before the signal: QMutex is not recursive by default,
        // and a connected slot may lead back to code that locks it.
        QMutexLocker locker(&m_recordsMutex);
        m_records.remove(record.serviceName);
    }
    if (m_resolveTimer && m_resolveTimer->isActive())
        m_resolveTimer->stop();
    emit errorResolvingService(record.serviceName);
}

void BonjourServiceManager::onResolvedServiceTimeout()
{
    qDebug() << Q_FUNC_INFO << "Resolved Timer Timeout";
    failResolve(m_currentRecord, platform::dnssd::ErrTimeout);
}

void BonjourServiceManager::onError(DNSServiceErrorType error)
{
    qWarning() << Q_FUNC_INFO << "Error:" << errorName(error);
    // Clears the pointers, without which the start() run by the retry timer would return early. It
    // leaves m_browseRetryDelay alone, so the wait can grow from one error to the next.
    stop();
    // Discovery is needed for the rest of the run: browse again after a while.
    m_browseRetryDelay = m_browseRetryDelay == 0 ? kFirstBrowseRetryDelay
                                                 : std::min(m_browseRetryDelay * 2, kMaxBrowseRetryDelay);
    qInfo() << Q_FUNC_INFO << "Browsing again in" << m_browseRetryDelay << "ms";
    m_browseRetryTimer->start(m_browseRetryDelay);
}

void BonjourServiceManager::stop()
{
    qDebug() << Q_FUNC_INFO;
    undoConnections();
    {
        QMutexLocker locker(&m_recordsMutex);
        m_records.clear();
    }
    m_pendingResolves.clear();
    // Reached from inside the browser's own signal: its deletion waits for the event loop.
    if (m_browser)
        m_browser->deleteLater();
    // Null marks the stopped state: start() may build anew, and resolveService() answers with an
    // error.
    m_browser = nullptr;
    if (m_resolver)
        m_resolver->deleteLater();
    m_resolver = nullptr;
    if (m_resolveTimer) {
        m_resolveTimer->stop();
        delete m_resolveTimer;
        m_resolveTimer = nullptr;
    }
}

// Names the DNS-SD error codes for the log. Codes without a case, such as -65545 or -65558, come
// out as "Unknown".
QString BonjourServiceManager::errorName(DNSServiceErrorType error)
{
    switch (error) {
    case 0: return QStringLiteral("NoError");
    case -65538: return QStringLiteral("NoSuchName");
    case -65539: return QStringLiteral("NoMemory");
    case -65540: return QStringLiteral("BadParam");
    case -65541: return QStringLiteral("BadReference");
    case -65542: return QStringLiteral("BadState");
    case -65543: return QStringLiteral("BadFlags");
    case -65544: return QStringLiteral("Unsupported");
    case -65547: return QStringLiteral("AlreadyRegistered");
    case -65548: return QStringLiteral("NameConflict");
    case -65549: return QStringLiteral("Invalid");
    case -65550: return QStringLiteral("Firewall");
    case -65551: return QStringLiteral("Incompatible");
    case -65552: return QStringLiteral("BadInterfaceIndex");
    case -65553: return QStringLiteral("Refused");
    case -65554: return QStringLiteral("NoSuchRecord");
    case -65555: return QStringLiteral("NoAuth");
    case -65556: return QStringLiteral("NoSuchKey");
    case -65557: return QStringLiteral("NATTraversal");
    case -65559: return QStringLiteral("BadTime");
    case -65560: return QStringLiteral("BadSig");
    case -65561: return QStringLiteral("BadKey");
    case -65562: return QStringLiteral("Transient");
    case -65563: return QStringLiteral("ServiceNotRunning");
    case -65564: return QStringLiteral("NATPortMappingUnsupported");
    case -65565: return QStringLiteral("NATPortMappingDisabled");
    case -65566: return QStringLiteral("NoRouter");
    case -65567: return QStringLiteral("PollingMode");
    case -65568: return QStringLiteral("Timeout");
    default: return QStringLiteral("Unknown");
    }
}
