/*
 * Converts between the flat settings map, with keys such as "proxy/host", and an XML tree of
 * nested elements. Reading walks the tokens with one current node, whose chain of parents spells
 * the key when text arrives. Writing first builds the whole tree from the map, then walks it with
 * a stack. Both directions leave the root element out of the keys.
 */
#include <app/settingsdocument.h>

#include <app/xmlnode.h>

#include <QDebug>
#include <QStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace halcyon {

namespace {
const char *const kRootElement = "config";
// No key of the settings file is more than a few levels deep; a document nested deeper than
// this is no settings document (and would cost a deep tree).
constexpr int kMaxDepth = 32;
} // namespace

bool readSettingsDocument(const QString &xml, QSettings::SettingsMap &map)
{
    QXmlStreamReader reader(xml);
    std::unique_ptr<XmlNode> root;
    XmlNode *current = nullptr;
    // Counts the open elements below the root, so the root itself is level 0: 32 nested keys pass
    // and the 33rd is refused.
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!current) {
                if (reader.name() != QLatin1String(kRootElement)) {
                    qWarning() << "[App configuration] Settings file has no settings document";
                    map.clear();
                    return false;
                }
                root = std::make_unique<XmlNode>(reader.name().toString(), QString());
                current = root.get();
            } else {
                if (++depth > kMaxDepth) {
                    qWarning() << "[App configuration] Settings document nested deeper than" << kMaxDepth << "levels";
                    map.clear();
                    return false;
                }
                current = new XmlNode(reader.name().toString(), QString(), current);
            }
            break;
        case QXmlStreamReader::Characters:
            // Indentation between elements also arrives as text; without the whitespace test it
            // would be stored as the value of the enclosing key. Text directly under the root has
            // no key and is dropped.
            if (current && current != root.get() && !reader.isWhitespace()) {
                QStringList parts;
                // Climbing from the innermost node and prepending gives the outermost name first:
                // host inside proxy becomes "proxy/host".
                for (XmlNode *node = current; node && node != root.get(); node = node->parentNode())
                    parts.prepend(node->name());
                map.insert(parts.join(QLatin1Char('/')), reader.text().toString());
            }
            break;
        case QXmlStreamReader::EndElement:
            // Success is reported only here, at the root's closing tag, so a document cut short
            // falls through to the failure below. What follows the root is not read.
            if (current == root.get())
                return true;
            if (current) {
                // The parent has to be fetched before the node is deleted. Freeing each finished
                // element keeps only the open chain in memory.
                XmlNode *finished = current;
                current = current->parentNode();
                delete finished;
                --depth;
            }
            break;
        default:
            break;
        }
    }
    qWarning() << "[App configuration] Settings file cannot be deciphered or is incomplete:"
               << (reader.hasError() ? reader.errorString() : QStringLiteral("no settings document"));
    // Settings gathered before the error are thrown away, so a caller sees no half-read set.
    map.clear();
    return false;
}

QString writeSettingsDocument(const QSettings::SettingsMap &map)
{
    auto root = std::make_unique<XmlNode>(QString::fromLatin1(kRootElement), QString());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Empty parts would make elements without a name: "/a//b" is written as a, then b, and a
        // key of slashes alone is skipped.
        const QStringList parts = it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        XmlNode *node = root.get();
        for (int i = 0; i < parts.size() - 1; ++i) {
            // Reusing the child lets "a/b" and "a/c" share one element a. The map is sorted, so a
            // plain key "a" comes before "a/b" and its node, with its value, is found here.
            XmlNode *child = node->childNamed(parts.at(i));
            node = child ? child : new XmlNode(parts.at(i), QString(), node);
        }
        new XmlNode(parts.last(), it.value().toString(), node);
    }

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    // A negative indent asks the writer for tabs instead of spaces.
    writer.setAutoFormattingIndent(-1);
    writer.writeStartDocument();
    // Depth first with an explicit stack; a null entry marks the end of an element.
    QStack<XmlNode *> stack;
    stack.push(root.get());
    while (!stack.isEmpty()) {
        XmlNode *node = stack.pop();
        if (!node) {
            writer.writeEndElement();
            continue;
        }
        writer.writeStartElement(node->name());
        // Pushed before the children, so it is popped after the last of them and closes this
        // element at the right place.
        stack.push(nullptr);
        const QList<XmlNode *> children = node->childNodes();
        // A key that also has sub-keys keeps its value: the text comes before the child elements.
        if (children.isEmpty() || !node->value().isEmpty())
            writer.writeCharacters(node->value());
        // The last child pushed is written first, so siblings appear in reverse; the reader fills
        // a map, where their order has no effect.
        for (XmlNode *child : children)
            stack.push(child);
    }
    writer.writeEndDocument();
    return xml;

}

} // namespace halcyon
