/*
 * Gives a QObject the copy, assignment and comparison it needs to be stored in lists and passed
 * through signals as a value.
 */
#include <net/discovery/qtbonjour/bonjourrecord.h>

namespace qtbonjour {

namespace {
// Initialised at program start; the names are registered without the namespace, matching the
// global typedef.
const int recordMetaType = qRegisterMetaType<BonjourRecord>("BonjourRecord");
const int recordListMetaType = qRegisterMetaType<QList<BonjourRecord>>("QList<BonjourRecord>");
} // namespace

BonjourRecord::BonjourRecord(QObject *parent)
    : QObject(parent)
{
}

BonjourRecord::BonjourRecord(const char *name, const char *regType, const char *domain, QObject *parent)
    : QObject(parent)
    , serviceName(QString::fromUtf8(name))
    , registeredType(QString::fromUtf8(regType))
    , replyDomain(QString::fromUtf8(domain))
{
}

// QObject cannot be copied, so a new one is built under the same parent; signal connections do not
// carry over.
BonjourRecord::BonjourRecord(const BonjourRecord &other)
    : QObject(other.parent())
    , serviceName(other.serviceName)
    , registeredType(other.registeredType)
    , replyDomain(other.replyDomain)
    , txt(other.txt)
{
}

// The parent stays as it was.
BonjourRecord &BonjourRecord::operator=(const BonjourRecord &other)
{
    serviceName = other.serviceName;
    registeredType = other.registeredType;
    replyDomain = other.replyDomain;
    txt = other.txt;
    return *this;
}

// The browser finds duplicates and withdrawn services through this comparison.
bool BonjourRecord::operator==(const BonjourRecord &other) const
{
    return serviceName == other.serviceName && registeredType == other.registeredType
        && replyDomain == other.replyDomain;
}

} // namespace qtbonjour
