#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace halcyon {

// One place where a receiver accepts direct connections. Copyable although it is a QObject:
// a copy takes the other's parent, an assignment leaves the parent alone.
class ServiceDefinition : public QObject
{
    Q_OBJECT
public:
    explicit ServiceDefinition(QObject *parent = nullptr);
    // The address is parsed from its text (null when it is none); the port is the decimal value
    // of its text, 0 when that is not an unsigned 16-bit number.
    ServiceDefinition(QString name, QString address, QString port, QObject *parent = nullptr);
    ServiceDefinition(const ServiceDefinition &other);
    ServiceDefinition &operator=(const ServiceDefinition &other);
    ~ServiceDefinition() override;

    QString name() const { return m_name; }
    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }

    bool operator==(const ServiceDefinition &other) const;
    bool operator!=(const ServiceDefinition &other) const { return !(*this == other); }

private:
    QString m_name;
    QHostAddress m_address;
    quint16 m_port = 0;
};

} // namespace halcyon

Q_DECLARE_METATYPE(halcyon::ServiceDefinition)
