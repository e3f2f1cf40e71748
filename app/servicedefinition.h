#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace halcyon {

// One service of a receiver (name, address, port) as the XMPP service lists it. Copied like a
// value so that lists of it travel in signals; a copy keeps the source's Qt parent, an assignment
// keeps the target's.
class ServiceDefinition : public QObject
{
    Q_OBJECT
public:
    ServiceDefinition(const QString &name = QString(), const QString &address = QString(),
                      const QString &port = QString(), QObject *parent = nullptr);
    ServiceDefinition(const ServiceDefinition &other);
    ServiceDefinition &operator=(const ServiceDefinition &other);

    QString name() const { return m_name; }
    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }

private:
    QString m_name;
    QHostAddress m_address;
    quint16 m_port = 0;
};

} // namespace halcyon

Q_DECLARE_METATYPE(halcyon::ServiceDefinition)
