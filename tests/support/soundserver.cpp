/*
 * Drives the sound server by running pactl as a child process and picking text out of what it
 * prints. Endpoint lookups make a fresh listing on each call and so see the server's current
 * state. A module is held by the index that load-module prints, which the destructor passes to
 * unload-module.
 */
#include "soundserver.h"

#include <QDebug>
#include <QProcess>

namespace soundserver {

QString pactl(const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    // No limit of its own: a server that does not answer is the test's time-out.
    const bool done = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!done)
        qWarning().noquote() << "pactl" << arguments.join(QLatin1Char(' ')) << "failed:"
                             << QString::fromUtf8(process.readAllStandardError()).trimmed();
    if (ok)
        *ok = done;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString endpointBlock(const QString &kind, const QString &name)
{
    const QString marker = kind == QLatin1String("sinks") ? QStringLiteral("Sink #") : QStringLiteral("Source #");
    // Splitting removes the marker itself, so an endpoint's block starts with its index number.
    for (const QString &block : pactl({QStringLiteral("list"), kind}).split(marker)) {
        // The newline ends the match with the name: a search for "out" does not stop at
        // "out.monitor".
        if (block.contains(QStringLiteral("Name: ") + name + QLatin1Char('\n')))
            return block;
    }
    return {};
}

QString endpointDescription(const QString &kind, const QString &name)
{
    const QString block = endpointBlock(kind, name);
    const QString label = QStringLiteral("Description: ");
    const int at = block.indexOf(label);
    if (at < 0)
        return {};
    const int start = at + int(label.size());
    return block.mid(start, block.indexOf(QLatin1Char('\n'), start) - start);
}

Module::Module(const QStringList &arguments)
{
    bool ok = false;
    const QString loaded = pactl(QStringList{QStringLiteral("load-module")} + arguments, &ok);
    if (ok)
        id = loaded;
}

Module::~Module()
{
    if (!id.isEmpty())
        pactl({QStringLiteral("unload-module"), id});
}

} // namespace soundserver
