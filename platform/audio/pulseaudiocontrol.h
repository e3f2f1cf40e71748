#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// Volume and mute of the sound server's endpoints (named by their ids, see audioendpoints.h),
// over one connection kept open; callable from any thread.
namespace platform {

class PulseAudioControl : public QObject
{
    Q_OBJECT
public:
    explicit PulseAudioControl(QObject *parent = nullptr);
    ~PulseAudioControl() override;

    bool isConnected() const;

    // The source that records what a sink plays.
    QString monitorOf(const QString &sink);

    // Volume 0..1 (average of the channels over the nominal volume); -1 when unknown.
    float sinkVolume(const QString &sink);
    bool setSinkVolume(const QString &sink, float volume);
    bool sinkMute(const QString &sink);
    bool setSinkMute(const QString &sink, bool mute);
    bool sourceMute(const QString &source);
    bool setSourceMute(const QString &source, bool mute);
    // The latency in microseconds of a source that cannot lower it for its recorders (it hands
    // over that much sound at once); 0 for a source that follows what its recorders ask, or an
    // unknown one.
    quint64 sourceFixedLatencyUs(const QString &source);

    struct Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace platform
