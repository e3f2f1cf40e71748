#pragma once

#include <QObject>
#include <QString>

namespace halcyon {

// One element of the settings file's XML tree while it is read or written. Children are the
// node's Qt children, in creation order; deleting the root deletes the tree.
class XmlNode : public QObject
{
    Q_OBJECT
public:
    XmlNode(const QString &name, const QString &value, XmlNode *parent = nullptr);

    QString name() const { return m_name; }
    QString value() const { return m_value; }
    XmlNode *parentNode() const;
    QList<XmlNode *> childNodes() const;
    // The first child whose name equals name, ignoring letter case.
    XmlNode *childNamed(const QString &name) const;

private:
    QString m_name;
    QString m_value;
};

} // namespace halcyon
