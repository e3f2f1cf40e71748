#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// A sound endpoint of the sound server: its id (the server's name for it) and the name
// shown to users.
struct AudioEndpoint
{
    QString id;
    QString description;
};

// Lists of the sound server's endpoints, each asked over a short connection of its own (so
// callable from any thread). None when the server does not answer, or refuses the connection
// (a busy server refuses while its queue of connections to accept is full).
std::optional<QList<AudioEndpoint>> audioSinks();
std::optional<QList<AudioEndpoint>> audioSources(); // monitors of sinks excluded
QString defaultAudioSink();
QString defaultAudioSource();

// Watches the sound server: changes of the default sink, volume and mute of the sink it is
// attached to (following the default sink when that changes), and endpoints coming and going.
// Signals are emitted on the server connection's own thread.
class AudioEndpointWatcher : public QObject
{
    Q_OBJECT
public:
    explicit AudioEndpointWatcher(QObject *parent = nullptr);
    ~AudioEndpointWatcher() override;

    // Connects and subscribes; false when the server cannot be reached.
    bool start();
    // Attaches to the current default sink (emitting defaultSinkChanged with it); false
    // when not started or there is no default sink.
    bool attachDefaultSink();
    void detach();
    void stop();
    // The attached sink's id, empty when detached.
    QString attachedSink() const;

signals:
    void defaultSinkChanged(const QString &sinkId);
    // Volume: the average channel volume relative to the server's normal volume (1.0 = 100 %).
    void volumeChanged(float volume, bool muted);
    void endpointAdded();
    void endpointRemoved();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
