/*
 * Holds what observers share: the parsed URLs, the interval and a QNetworkAccessManager that has
 * no parent and is therefore deleted in the destructor.
 */
#include <net/networkstate/observerinterface.h>

#include <QNetworkAccessManager>

namespace networkstate {

ObserverInterface::ObserverInterface(const QString &checkUrl, int interval, const QString &apUrl, QObject *parent)
    : QObject(parent)
    , m_checkUrl(checkUrl)
    , m_interval(interval)
    , m_apUrl(apUrl)
    , m_networkAccessManager(new QNetworkAccessManager())
{
}

ObserverInterface::~ObserverInterface()
{
    delete m_networkAccessManager;
    disconnect();
}

} // namespace networkstate
