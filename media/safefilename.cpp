/*
 * Reduces a name sent by someone else to a single path component. The folders go first, then
 * characters are replaced and the length cut; the test for unusable names comes last because the
 * earlier steps can produce one.
 */
#include <media/safefilename.h>

namespace halcyon {
namespace media {

namespace {
// The longest prefix of text whose UTF-8 form fits in bytes, not splitting a surrogate pair.
QString fitBytes(const QString &text, int bytes)
{
    QString out;
    int used = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is measured and copied as one unit. With 4 bytes allowed, "aé€" takes 1
        // + 2 bytes and stops before the 3 of "€", giving "aé".
        const int width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString unit = text.mid(i, width);
        const int size = int(unit.toUtf8().size());
        if (used + size > bytes)
            break;
        out += unit;
        used += size;
        i += width - 1;
    }
    return out;
}
} // namespace

QString safeDownloadName(const QString &sentName)
{
    // Without a separator both searches give -1, so the name is taken from index 0, whole.
    QString name = sentName.mid(qMax(sentName.lastIndexOf(QLatin1Char('/')), sentName.lastIndexOf(QLatin1Char('\\'))) + 1);
    for (QChar &c : name)
        if (c.category() == QChar::Other_Control || c == QChar(0x7f) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char('_');
    name = name.trimmed();
    if (name.toUtf8().size() > kMaxNameBytes) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // A dot at index 0 starts a hidden file's name, not an extension.
        const QString extension = dot > 0 ? name.mid(dot) : QString();
        // For 300 letters and ".pdf", 236 letters stay and the extension fills the last 4 of 240
        // bytes.
        if (!extension.isEmpty() && extension.toUtf8().size() <= 16)
            name = fitBytes(name.left(dot), kMaxNameBytes - int(extension.toUtf8().size())) + extension;
        else
            name = fitBytes(name, kMaxNameBytes);
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("download");
    return name;
}

} // namespace media
} // namespace halcyon
