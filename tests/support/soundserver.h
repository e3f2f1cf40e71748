#pragma once

#include <QString>
#include <QStringList>

// The test environment's sound server (PulseAudio, reached through PULSE_SERVER), driven with
// pactl.
namespace soundserver {

// Runs pactl with the arguments; its standard output, trimmed. A failure is logged with what
// pactl said, and told through `ok` when given.
QString pactl(const QStringList &arguments, bool *ok = nullptr);
// The block of `pactl list <kind>` ("sinks" or "sources") that describes the endpoint of that
// name; empty when there is none.
QString endpointBlock(const QString &kind, const QString &name);
// The endpoint's "Description: " line without the label; empty when there is none.
QString endpointDescription(const QString &kind, const QString &name);

// A module of the sound server loaded for the object's life.
struct Module
{
    explicit Module(const QStringList &arguments);
    ~Module();
    Module(const Module &) = delete;
    Module &operator=(const Module &) = delete;

    QString id; // the module's index, empty when loading failed
};

} // namespace soundserver
