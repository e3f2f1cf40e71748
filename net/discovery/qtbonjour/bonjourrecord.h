#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace qtbonjour {

// One advertised service instance (name, type, domain) and the TXT entries a resolve found.
// A QObject that is nevertheless copied as a value.
class BonjourRecord : public QObject
{
    Q_OBJECT
public:
    explicit BonjourRecord(QObject *parent = nullptr);
    BonjourRecord(const char *name, const char *regType, const char *domain, QObject *parent = nullptr);
    BonjourRecord(const BonjourRecord &other);
    BonjourRecord &operator=(const BonjourRecord &other);

    // The TXT entries are not part of the identity.
    bool operator==(const BonjourRecord &other) const;
    bool operator!=(const BonjourRecord &other) const { return !(*this == other); }

    QString serviceName;
    QString registeredType;
    QString replyDomain;
    QMap<QString, QString> txt;
};

} // namespace qtbonjour

typedef qtbonjour::BonjourRecord BonjourRecord;

Q_DECLARE_METATYPE(BonjourRecord)
