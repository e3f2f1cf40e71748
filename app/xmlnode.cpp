/*
 * Answers questions about the tree from Qt's own parent and child lists, so there is no second set
 * of links to keep in step.
 */
#include <app/xmlnode.h>

namespace halcyon {

XmlNode::XmlNode(const QString &name, const QString &value, XmlNode *parent)
    : QObject(parent)
    , m_name(name)
    , m_value(value)
{
}

XmlNode *XmlNode::parentNode() const
{
    // Null for a root, and also when the parent is another kind of QObject.
    return qobject_cast<XmlNode *>(parent());
}

QList<XmlNode *> XmlNode::childNodes() const
{
    QList<XmlNode *> nodes;
    for (QObject *child : children()) {
        if (auto *node = qobject_cast<XmlNode *>(child))
            nodes << node;
    }
    return nodes;
}

XmlNode *XmlNode::childNamed(const QString &name) const
{
    for (XmlNode *node : childNodes()) {
        if (node->name().compare(name, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

} // namespace halcyon
