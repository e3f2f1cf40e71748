#include <obrtc/capturer/capturesourcesmanager.h>

#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/videodevice.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>

#include <platform/capture/desktopcapturer.h>

#include <QDebug>
#include <QMetaType>
#include <QMutexLocker>

namespace obrtc {

CaptureSourcesManager::CaptureSourcesManager(QObject *parent) : QThread(parent)
{
    if (!QMetaType::fromName("QSharedPointer<obrtc::CaptureSource>").isValid())
        qRegisterMetaType<QSharedPointer<obrtc::CaptureSource>>("QSharedPointer<obrtc::CaptureSource>");
    connect(this, &CaptureSourcesManager::createVideoSink, this,
            &CaptureSourcesManager::onCreateVideoSink, Qt::AutoConnection);
}

CaptureSourcesManager::~CaptureSourcesManager()
{
    requestInterruption();
    wakeEvent.Set();
    disconnect(this, &CaptureSourcesManager::createVideoSink, this,
               &CaptureSourcesManager::onCreateVideoSink);
    // The loop stops its capturers on the way out: wait for it rather than leave a thread
    // running on a deleted object.
    wait();
    dropEvents();
}

void CaptureSourcesManager::dropEvents()
{
    QList<QSharedPointer<CaptureSourcesManagerEvent>> dropped;
    {
        QMutexLocker lock(&mutex);
        dropped.swap(events);
    }
    for (const auto &event : std::as_const(dropped)) {
        if (event->sink)
            event->sink->deleteLater();
    }
}

void CaptureSourcesManager::startPolling()
{
    requestInterruption();
    wakeEvent.Set();
    start(QThread::InheritPriority);
}

void CaptureSourcesManager::stopPolling()
{
    requestInterruption();
    wakeEvent.Set();
}

void CaptureSourcesManager::run()
{
    while (!isInterruptionRequested()) {
        refreshSources();
        processEvent();
        wakeEvent.Wait(1000);
    }
    const QList<int> ids = sources.keys();
    for (int id : ids)
        removeCapturer(id);
    sources.clear();
    capturers.clear();
    // Thumbnails asked for by this run may still come (the window's thread makes them): they
    // wait for the next run, which gives them to its sources, or for the destructor.
    dropEvents();
}

static QMap<int, QSharedPointer<CaptureSource>> listSources(bool windowList)
{
    QMap<int, QSharedPointer<CaptureSource>> result;
    const platform::DesktopCaptureOptions options = platform::DesktopCaptureOptions::CreateDefault();
    auto capturer = windowList ? platform::DesktopCapturer::CreateWindowCapturer(options)
                               : platform::DesktopCapturer::CreateScreenCapturer(options);
    if (!capturer)
        return result;
    platform::DesktopCapturer::SourceList list;
    capturer->GetSourceList(&list);
    int position = 0;
    for (const auto &entry : list) {
        auto record = QSharedPointer<CaptureSource>::create();
        record->setId(int(entry.id));
        ++position;
        if (windowList) {
            record->setTitle(QString::fromStdString(entry.title));
            record->setSourceType(CaptureSource::WINDOW);
        } else {
            record->setTitle(QStringLiteral("Screen ") + QString::number(position));
            record->setSourceType(CaptureSource::SCREEN);
        }
        result.insert(record->id(), record);
    }
    return result;
}

QMap<int, QSharedPointer<CaptureSource>> CaptureSourcesManager::screens()
{
    return listSources(false);
}

QMap<int, QSharedPointer<CaptureSource>> CaptureSourcesManager::windows()
{
    return listSources(true);
}

void CaptureSourcesManager::refreshSources()
{
    QMap<int, QSharedPointer<CaptureSource>> merged = screens();
    const auto windowRecords = windows();
    for (auto it = windowRecords.cbegin(); it != windowRecords.cend(); ++it)
        merged.insert(it.key(), it.value());

    for (auto it = merged.cbegin(); it != merged.cend(); ++it) {
        const auto known = sources.constFind(it.key());
        if (known != sources.cend()) {
            const QString title = it.value()->title();
            if ((*known)->title() != title) {
                (*known)->setTitle(title);
                Q_EMIT updateTitle(*known);
            }
        } else {
            sources.insert(it.key(), it.value());
            createCapturer(it.key(), it.value()->sourceType());
        }
    }
    removeStaleSources(merged);
}

void CaptureSourcesManager::removeStaleSources(const QMap<int, QSharedPointer<CaptureSource>> &current)
{
    const QList<int> ids = sources.keys();
    for (int id : ids) {
        if (current.contains(id))
            continue;
        removeCapturer(id);
        sources.remove(id);
    }
}

void CaptureSourcesManager::createCapturer(int id, const CaptureSource::SourceType &type)
{
    if (id == -1)
        return;
    WebRTCCore *core = WebRTCCore::instance();
    const QSize previewSize = core->maxPreviewSize();
    VideoCaptureCapability raw;
    raw.maxFPS = core->windowPreviewFps();
    raw.width = previewSize.width();
    raw.height = previewSize.height();

    const bool window = type == CaptureSource::WINDOW;
    VideoDevice device(window ? QStringLiteral("Window") : QStringLiteral("Desktop"),
                       (window ? QStringLiteral("WindowId") : QStringLiteral("DesktopId"))
                               + QString::number(id),
                       {});
    device.setCapability(Capability(QString(), raw));
    if (window)
        device.setWindowId(id);
    else
        device.setScreenId(id);

    std::shared_ptr<CapturerTrackSource> capturer = window ? CapturerTrackSource::createWindow(device)
                                                           : CapturerTrackSource::createDesktop(device);
    if (capturer)
        capturers.insert(id, capturer);
    Q_EMIT createVideoSink(id);
}

void CaptureSourcesManager::onCreateVideoSink(int id)
{
    auto event = QSharedPointer<CaptureSourcesManagerEvent>::create();
    event->sink = new VideoSource();
    event->id = id;
    event->kind = 1;
    {
        QMutexLocker lock(&mutex);
        events.append(event);
    }
    wakeEvent.Set();
}

void CaptureSourcesManager::processEvent()
{
    for (;;) {
        QSharedPointer<CaptureSourcesManagerEvent> event;
        {
            QMutexLocker lock(&mutex);
            if (events.isEmpty())
                break;
            event = events.takeFirst();
        }
        if (event->kind == 1) {
            qDebug() << Q_FUNC_INFO << this;
            sinkReady(event->id, event->sink);
        }
    }
}

void CaptureSourcesManager::sinkReady(const int id, void *sink)
{
    auto *videoSource = static_cast<VideoSource *>(sink);
    if (!sources.contains(id) || !capturers.contains(id)) {
        qDebug() << Q_FUNC_INFO << "FATAL: Cannot find capturer with id" << id;
        // Nobody takes the thumbnail: let the GUI thread delete it.
        if (videoSource)
            videoSource->deleteLater();
        return;
    }
    const QSharedPointer<CaptureSource> record = sources.value(id);
    // A record takes one thumbnail. Another may come for it: asked for by an earlier record of the
    // id (a window gone and back) or by an earlier run (the source dialog closed and opened again)
    // whose request was answered after that run ended. The thumbnail the record has stays on the
    // capturer's list and is freed with the record; the other was never fed and goes now.
    if (!record->setSnapshot(videoSource)) {
        videoSource->deleteLater();
        return;
    }
    // Announced before the thumbnail is fed: a listener on the thumbnail's thread takes up the
    // source before the thumbnail's first frame reaches that thread, and so sees every frame and
    // its figures.
    Q_EMIT sourceChanged(record, true);
    capturers.value(id)->AddOrUpdateSink(videoSource, VideoSinkWants());
}

void CaptureSourcesManager::removeCapturer(const int id)
{
    if (!sources.contains(id) || !capturers.contains(id)) {
        qDebug() << Q_FUNC_INFO << "FATAL: Cannot find capturer with id" << id;
        return;
    }
    const QSharedPointer<CaptureSource> record = sources.value(id);
    std::shared_ptr<CapturerTrackSource> capturer = capturers.take(id);
    capturer->stop();
    capturer->RemoveSink(record->snapshot());
    capturer.reset();
    Q_EMIT sourceChanged(record, false);
}

} // namespace obrtc
