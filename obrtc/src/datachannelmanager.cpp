/*
 * Holds the call's data channel and links it to the sending and receiving sides. Messages reach
 * onMessage through the observer and are posted to the executor, where the receiver handles them;
 * writeToChannel hands frames to the channel. When the channel is replaced, closes or goes away,
 * the queued work is flushed first and the transfers of both sides are then aborted.
 * m_channelMutex guards the channel pointer and m_pathMutex the download settings, while the
 * numeric limits are atomics shared by all managers.
 */
#include <obrtc/datachannelmanager.h>

#include <obrtc/gstincludes.h>
#include <obrtc/observers.h>
#include <obrtc/workerexecutor.h>

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace obrtc {

// m_sender and m_receiver are declared last, so they are built after the mutexes and settings they
// reach through this manager, and destroyed before them.
DataChannelManager::DataChannelManager(QObject *parent)
    : QObject(parent)
    , m_observer(new DataChannelObserver(this))
    , m_executor(WorkerExecutor::create(true))
    , m_downloadPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
    , m_sender(*this)
    , m_receiver(*this)
{
    // Opening a partial file fails when its folder is missing. setDownloadPath creates nothing, so
    // a folder set later must already exist.
    if (!m_downloadPath.isEmpty())
        QDir().mkpath(m_downloadPath);
    connect(m_observer, &DataChannelObserver::message, this, &DataChannelManager::onMessage);
    connect(m_observer, &DataChannelObserver::stateChanged, this, &DataChannelManager::onStateChanged);
    // Direct, so the sender hears of the drained buffer without waiting for this object's event
    // loop. The two connections above are automatic and run on the manager's thread when emitted
    // from another.
    connect(m_observer, &DataChannelObserver::bufferedAmountChanged, this,
            &DataChannelManager::onBufferedAmountChanged, Qt::DirectConnection);
}

DataChannelManager::~DataChannelManager()
{
    // The order matters. Executor tasks use m_receiver, so the executor goes before the transfers
    // are dropped. Its null pointer then makes SetDataChannel skip the flush, and the incoming
    // files dropped here are no longer there for abortTransfers to report.
    m_sender.shutDown();
    if (m_executor) {
        m_executor->clear();
        WorkerExecutor::destroy(m_executor);
        m_executor = nullptr;
    }
    m_sender.waitForReaders();
    m_receiver.dropTransfers();
    SetDataChannel(nullptr);
    disconnect(m_observer, nullptr, this, nullptr);
    delete m_observer;
}

// ---- the channel

void DataChannelManager::SetDataChannel(GstWebRTCDataChannel *channel)
{
    bool hadChannel = false;
    {
        QMutexLocker lock(&m_channelMutex);
        // Null with no channel attached also matches, so detaching twice does nothing.
        if (channel == m_dataChannel) {
            qDebug() << "[SetDataChannel] DataChannel is already established. Returning";
            return;
        }
        if (m_executor) {
            qDebug() << "Flusing WorkerExecutor";
            flushExecutor();
        }
        if (m_dataChannel) {
            qDebug() << "[SetDataChannel] Unregistering observer to previous datachannel";
            // Detached before the unref, which may free the channel the observer is attached to.
            m_observer->detach();
            gst_object_unref(m_dataChannel);
            hadChannel = true;
        }
        m_dataChannel = channel ? GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel)) : nullptr;
        // The low mark is 0x200000 / 2 = 1048576 bytes. The cast to guint64 is needed because a
        // variadic call does not widen the value to the property's type. It is set before the
        // observer attaches.
        if (m_dataChannel) {
            qDebug() << "[SetDataChannel] Registering observer to new datachannel";
            // Sending resumes once the buffer has drained to half its bound.
            g_object_set(m_dataChannel, "buffered-amount-low-threshold", guint64(MaxBufferedAmount / 2), nullptr);
            m_observer->attach(m_dataChannel);
        }
    }
    // Runs after the lock is released: the signals may reach slots that call back into methods
    // taking m_channelMutex. A first channel replaces nothing and leaves transfers alone.
    if (hadChannel)
        abortTransfers();
}

int DataChannelManager::channelState() const
{
    QMutexLocker lock(&m_channelMutex);
    if (!m_dataChannel)
        return NoChannel;
    // Starts as closed, so a read that sets nothing is not taken for an open channel. Shifted by
    // one below, the engine's OPEN (2) becomes Open (1).
    GstWebRTCDataChannelState state = GST_WEBRTC_DATA_CHANNEL_STATE_CLOSED;
    g_object_get(m_dataChannel, "ready-state", &state, nullptr);
    // The engine counts from 1.
    return int(state) - 1;
}

quint64 DataChannelManager::bufferedAmount() const
{
    // The extra reference keeps the channel alive while the property is read outside the lock,
    // even if SetDataChannel swaps it meanwhile.
    GstWebRTCDataChannel *channel = nullptr;
    {
        QMutexLocker lock(&m_channelMutex);
        if (m_dataChannel)
            channel = GST_WEBRTC_DATA_CHANNEL(gst_object_ref(m_dataChannel));
    }
    if (!channel)
        return 0;
    guint64 amount = 0;
    g_object_get(channel, "buffered-amount", &amount, nullptr);
    gst_object_unref(channel);
    return amount;
}

bool DataChannelManager::writeToChannel(const QByteArray &frame)
{
    // Held through the send, so the channel cannot be swapped or released halfway.
    QMutexLocker lock(&m_channelMutex);
    if (!m_dataChannel)
        return false;
    // g_bytes_new copies the frame, so the caller's array need not outlive the call.
    GBytes *bytes = g_bytes_new(frame.constData(), gsize(frame.size()));
    const bool sent = gst_webrtc_data_channel_send_data_full(m_dataChannel, bytes, nullptr);
    g_bytes_unref(bytes);
    return sent;
}

void DataChannelManager::onStateChanged()
{
    // Read anew from the channel, so a queued signal acts on the present state, not the one that
    // raised it. Closing and Closed both lead to closed(), so a listener must accept it more than
    // once.
    const int state = channelState();
    switch (state) {
    case Connecting:
        qDebug() << "DataChannel state: Connecting";
        break;
    case Open:
        qDebug() << "DataChannel state: Open";
        break;
    case Closing:
        qDebug() << "DataChannel state: Closing";
        break;
    default:
        qDebug() << "DataChannel state: Closed";
        break;
    }
    if (state != NoChannel && state != Closing && state != Closed)
        return;
    if (m_executor) {
        qDebug() << "Flushing WorkerExecutor because the DataChannel is Closed or Closing";
        flushExecutor();
        abortTransfers();
    }
    Q_EMIT closed();
}

void DataChannelManager::onBufferedAmountChanged(qulonglong previous_amount)
{
    // Called on the engine's thread as the channel's buffer falls to its low mark.
    Q_UNUSED(previous_amount);
    m_sender.bufferDrained();
}

// m_executor must not be null; both callers check it.
void DataChannelManager::flushExecutor()
{
    m_executor->clear();
    m_sender.startNewGeneration();
}

// Both lists are taken before the first signal, so slots see the transfers already gone. Three
// outgoing files give one error() and three sendFileCanceled. Accepted files without a first chunk
// are not listed; the receiver's stall timer ends those.
void DataChannelManager::abortTransfers()
{
    // A transfer the channel can no longer carry ends on both sides with an
    // error and a cancellation, never with a completion.
    const QList<QUuid> outgoing = m_sender.takeTransfers();
    const QList<QUuid> incoming = m_receiver.dropTransfers();
    m_sender.wakeWaiters();
    if (!outgoing.isEmpty()) {
        qWarning() << "The DataChannel closed while sending" << outgoing.size() << "file(s)";
        setError(SendDataError);
        for (const QUuid &id : qAsConst(outgoing))
            Q_EMIT sendFileCanceled(id);
    }
    if (!incoming.isEmpty()) {
        qWarning() << "The DataChannel closed while receiving" << incoming.size() << "file(s)";
        setError(WriteFileError);
        for (const QUuid &id : qAsConst(incoming))
            Q_EMIT receiveFileCanceled(id);
    }
}

void DataChannelManager::setError(int code)
{
    qDebug() << "Error: " << code;
    // Stored before the signal, which carries no code: listeners read it through lastError().
    m_lastError = code;
    Q_EMIT error();
}

// ---- sending

void DataChannelManager::sendRawData(const QByteArray &payload)
{
    m_sender.sendRawData(payload);
}

void DataChannelManager::sendFile(const QUuid &fileId, const QUrl &fileUrl)
{
    m_sender.sendFile(fileId, fileUrl);
}

void DataChannelManager::cancelSendFile(const QUuid &fileId)
{
    m_sender.cancelSendFile(fileId);
}

// ---- receiving

void DataChannelManager::onMessage(QByteArray data)
{
    if (!m_executor) {
        qWarning() << "DataChannelManager WokerExecutor is NULL";
        return;
    }
    // The lambda holds its own QByteArray, as the argument is gone by the time it runs. Keeping
    // the arrival order matters, since the receiver refuses a chunk that does not continue the
    // file.
    m_executor->post([this, data]() { m_receiver.processReceived(data); });
}

bool DataChannelManager::expectFile(const QUuid &fileId)
{
    // The receiver returns the reason instead of raising it, so error() goes out after its lock is
    // released.
    const int refusal = m_receiver.expectFile(fileId);
    if (refusal == NoError)
        return true;
    setError(refusal);
    return false;
}

void DataChannelManager::cancelReceiveFile(const QUuid &fileId)
{
    m_receiver.cancelReceiveFile(fileId);
}

bool DataChannelManager::receiveEnded(const QUuid &fileId) const
{
    return m_receiver.receiveEnded(fileId);
}

// ---- settings

namespace {
std::atomic<int> g_stallTimeoutMs{DataChannelManager::DefaultStallTimeoutMs};
std::atomic<qint64> g_freeSpaceMargin{DataChannelManager::DefaultFreeSpaceMargin};
std::atomic<qint64> g_meetingReceiveLimit{DataChannelManager::DefaultMeetingReceiveLimit};
}

void DataChannelManager::setFreeSpaceMargin(qint64 bytes)
{
    // Negative values become 0, which lets files use all the available space.
    g_freeSpaceMargin = qMax<qint64>(0, bytes);
}

qint64 DataChannelManager::freeSpaceMargin()
{
    return g_freeSpaceMargin.load();
}

void DataChannelManager::setMeetingReceiveLimit(qint64 bytes)
{
    // A limit of 0 refuses any offer, as the offer check asks for one byte and 1 > 0.
    g_meetingReceiveLimit = qMax<qint64>(0, bytes);
}

qint64 DataChannelManager::meetingReceiveLimit()
{
    return g_meetingReceiveLimit.load();
}

void DataChannelManager::setStallTimeout(int milliseconds)
{
    g_stallTimeoutMs = qMax(1, milliseconds);
}

int DataChannelManager::stallTimeout()
{
    return g_stallTimeoutMs.load();
}

void DataChannelManager::setDownloadPath(const QString &path)
{
    // Affects files that start later; one being received keeps the final path fixed at its first
    // chunk.
    QMutexLocker lock(&m_pathMutex);
    qDebug() << "Old path: " << m_downloadPath << ", new path: " << path;
    m_downloadPath = path;
}

void DataChannelManager::setDownloadName(const QString &name)
{
    // The name stays in force for later files too; uniqueFileName adds _1, _2 and so on when it is
    // taken.
    QMutexLocker lock(&m_pathMutex);
    qDebug() << "Old download name: " << m_downloadName << ", new download name: " << name;
    m_downloadName = name;
}

QString DataChannelManager::downloadPath() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_downloadPath;
}

QString DataChannelManager::downloadName() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_downloadName;
}

} // namespace obrtc
