#pragma once

#include <obrtc/capturer/capturesource.h>
#include <obrtc/capturer/event.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QThread>

#include <memory>

namespace obrtc {

class CapturerTrackSource;
class VideoSource;

// Work handed from the GUI thread to the polling thread.
class CaptureSourcesManagerEvent : public QObject
{
    Q_OBJECT
public:
    VideoSource *sink = nullptr; // not owned
    int id = -1;
    int kind = 0;                // 1: a thumbnail sink was made for the source
};

// Polls the screens and windows once a second while the source dialog is open, gives every
// listed source a low-rate thumbnail capturer and reports added, removed and retitled sources.
class CaptureSourcesManager : public QThread
{
    Q_OBJECT
public:
    explicit CaptureSourcesManager(QObject *parent = nullptr);
    ~CaptureSourcesManager() override;

    void startPolling();
    void stopPolling();

    // Fresh records of the current screens and windows; callable from any thread.
    static QMap<int, QSharedPointer<CaptureSource>> screens();
    static QMap<int, QSharedPointer<CaptureSource>> windows();

Q_SIGNALS:
    void sourceChanged(QSharedPointer<obrtc::CaptureSource> source, bool isAdded);
    void updateTitle(QSharedPointer<obrtc::CaptureSource> source);
    void createVideoSink(int id);

protected:
    void run() override;

private Q_SLOTS:
    void onCreateVideoSink(int id);

private:
    void refreshSources();
    void createCapturer(int id, const CaptureSource::SourceType &type);
    void processEvent();
    void sinkReady(const int id, void *sink);
    void removeCapturer(const int id);
    void removeStaleSources(const QMap<int, QSharedPointer<CaptureSource>> &current);
    // Frees the thumbnails of the requests not handled; none of them was fed.
    void dropEvents();

    QMutex mutex;
    QMap<int, std::shared_ptr<CapturerTrackSource>> capturers;
    QMap<int, QSharedPointer<CaptureSource>> sources;
    QList<QSharedPointer<CaptureSourcesManagerEvent>> events;
    Event wakeEvent;
};

} // namespace obrtc
