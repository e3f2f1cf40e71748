/*
 * Feeds two models, screens and windows, from the capture manager's signals and records which
 * source the user picked. start clears the earlier choice and begins polling, the manager's
 * signals then add, remove or retitle entries, and stop ends the polling. selectScreen and
 * selectWindow turn a row of a model into a type and id, which pass through select so that only
 * real changes are announced.
 */
#include <session/sourcemanager.h>

#include <app/screens.h>

#include <QDebug>
#include <QMetaType>

namespace halcyon {

SourceManager::SourceManager(QObject *parent) : QObject(parent)
{
    // The poller's signals carry the sources across threads; QML reads them as objects.
    qRegisterMetaType<QSharedPointer<obrtc::CaptureSource>>("QSharedPointer<obrtc::CaptureSource>");
    // The converter is registered once per process, while several managers may be constructed. It
    // hands out a bare pointer that does not keep the source alive.
    if (!QMetaType::hasRegisteredConverterFunction<QSharedPointer<obrtc::CaptureSource>, QObject *>())
        QMetaType::registerConverter<QSharedPointer<obrtc::CaptureSource>, QObject *>(
            [](const QSharedPointer<obrtc::CaptureSource> &source) -> QObject * { return source.data(); });

    m_selectedSourceType = SCREEN;
    m_selectedSourceId = primaryDisplayIndex();
    m_shareAudio = false;
    m_screens = new obrtc::CaptureSourcesModel();
    m_windows = new obrtc::CaptureSourcesModel();
    connect(&m_captureManager, &obrtc::CaptureSourcesManager::sourceChanged, this,
            &SourceManager::onCaptureSourceChanged);
    connect(&m_captureManager, &obrtc::CaptureSourcesManager::updateTitle, this, &SourceManager::onUpdateTitle);
}

SourceManager::~SourceManager()
{
    // Cut off first, so that no late source change reaches the models deleted below; the bounded
    // wait lets the poll loop end before the manager member is destroyed.
    disconnect(&m_captureManager, nullptr, this, nullptr);
    m_captureManager.stopPolling();
    m_captureManager.wait(5000);
    delete m_screens;
    delete m_windows;
}

int SourceManager::primaryScreenCapture() const
{
    // The type counts as well as the id: if the primary display is 0, screen 0 gives 1, but screen
    // 1 and a window with id 0 give 0.
    return m_selectedSourceType == SCREEN && m_selectedSourceId == primaryDisplayIndex() ? 1 : 0;
}

void SourceManager::setShareAudio(bool share)
{
    if (share == m_shareAudio)
        return;
    m_shareAudio = share;
    Q_EMIT shareAudioChanged();
}

void SourceManager::select(int type, int id)
{
    if (type != m_selectedSourceType) {
        m_selectedSourceType = type;
        Q_EMIT selectedSourceTypeChanged();
        // primaryScreenCapture is derived from both type and id, so a change of either announces
        // it.
        Q_EMIT primaryScreenCaptureChanged();
    }
    if (id != m_selectedSourceId) {
        m_selectedSourceId = id;
        Q_EMIT selectedSourceIdChanged();
        Q_EMIT primaryScreenCaptureChanged();
    }
}

void SourceManager::start()
{
    select(UNKNOWN, -1);
    setShareAudio(false);
    // A poll loop that still runs (or is winding down after stop) would swallow the new start
    // and end: let it end first, its sources reported as removed, then poll afresh.
    if (m_captureManager.isRunning()) {
        m_captureManager.stopPolling();
        m_captureManager.wait(5000);
    }
    m_captureManager.startPolling();
}

void SourceManager::stop() { m_captureManager.stopPolling(); }

obrtc::CaptureSourcesModel *SourceManager::modelFor(const QSharedPointer<obrtc::CaptureSource> &source) const
{
    // Whatever is not a window lands among the screens. The source must not be null; both callers
    // check that first.
    return source->sourceType() == obrtc::CaptureSource::WINDOW ? m_windows : m_screens;
}

void SourceManager::onCaptureSourceChanged(QSharedPointer<obrtc::CaptureSource> source, bool isAdded)
{
    if (!source)
        return;
    if (isAdded)
        modelFor(source)->addSource(source);
    else
        modelFor(source)->removeSource(source);
}

void SourceManager::onUpdateTitle(QSharedPointer<obrtc::CaptureSource> source)
{
    if (source)
        modelFor(source)->updateSource(source);
}

void SourceManager::selectScreen(int index)
{
    obrtc::CaptureSource *source = m_screens->sourceAt(index);
    if (!source) {
        qWarning() << "Selected screen doesn't exist!!!" << index;
        return;
    }
    // Selected before the size is announced, so a slot on selectedScreenSize already finds the new
    // type and id.
    select(source->sourceType(), source->id());
    // The source's id names the monitor; its row in the list need not.
    Q_EMIT selectedScreenSize(screenSizeForDisplay(source->id()));
}

void SourceManager::selectWindow(int index)
{
    obrtc::CaptureSource *source = m_windows->sourceAt(index);
    if (!source) {
        qWarning() << "Selected window doesn't exist!!!" << index;
        return;
    }
    select(source->sourceType(), source->id());
}

} // namespace halcyon
