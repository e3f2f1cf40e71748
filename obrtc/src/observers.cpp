/*
 * Carries the engine's callbacks for data channels, session descriptions and statistics over to Qt
 * signals, and formats a statistics report as text. Data channel events enter through plain C
 * functions that get the observer as their user pointer and call its methods, which emit. For
 * statistics, statsToJson() flattens the engine's nested structure into a JSON array, and
 * onStatsDelivered() reads such an array from text and builds one line out of it, keeping the byte
 * counts for the next rate. The key names made in the first step must match those looked up in the
 * second. A small event hub with keyed listeners follows at the end.
 */
#include <obrtc/observers.h>

#include <obrtc/gstincludes.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <cmath>

namespace obrtc {

// ---- data channel

namespace {

void channelStateChanged(GObject *, GParamSpec *, gpointer user)
{
    static_cast<DataChannelObserver *>(user)->onStateChange();
}

void channelData(GstWebRTCDataChannel *, GBytes *bytes, gpointer user)
{
    // A null or zero-length payload leaves the size at 0 and gives an empty array, which
    // onMessage() drops. The bytes are copied, since the signal may be delivered after this
    // function has returned and the GBytes is gone.
    gsize size = 0;
    const auto *data = static_cast<const char *>(bytes ? g_bytes_get_data(bytes, &size) : nullptr);
    static_cast<DataChannelObserver *>(user)->onMessage(QByteArray(data, int(size)));
}

void channelString(GstWebRTCDataChannel *, gchar *text, gpointer user)
{
    // The text is taken up to its terminating zero and stays a byte array, so text and binary
    // messages reach the owner through the same signal and can't be told apart there.
    static_cast<DataChannelObserver *>(user)->onMessage(text ? QByteArray(text) : QByteArray());
}

void channelBufferedLow(GstWebRTCDataChannel *channel, gpointer user)
{
    // The engine's signal carries no amount, so the current value is read from the channel. The
    // variable has to be 64 bits wide, because g_object_get writes a guint64 through the pointer.
    guint64 amount = 0;
    g_object_get(channel, "buffered-amount", &amount, nullptr);
    static_cast<DataChannelObserver *>(user)->onBufferedAmountChange(amount);
}

} // namespace

DataChannelObserver::DataChannelObserver(QObject *parent)
    : QObject(parent)
{
}

// The handlers hold this object as a raw pointer, so they must be disconnected before it goes; a
// channel that outlives the observer would otherwise call into freed memory.
DataChannelObserver::~DataChannelObserver()
{
    detach();
}

void DataChannelObserver::attach(GstWebRTCDataChannel *channel)
{
    // Detaching first makes a second attach replace the earlier channel instead of adding to it. A
    // null channel therefore just leaves the observer detached.
    detach();
    if (!channel)
        return;
    // The observer's own reference keeps the channel alive until detach(), which needs a live
    // object to disconnect the stored handler ids from.
    m_channel = GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel));
    m_handlers << g_signal_connect(channel, "notify::ready-state", G_CALLBACK(channelStateChanged), this)
               << g_signal_connect(channel, "on-message-data", G_CALLBACK(channelData), this)
               << g_signal_connect(channel, "on-message-string", G_CALLBACK(channelString), this)
               << g_signal_connect(channel, "on-buffered-amount-low", G_CALLBACK(channelBufferedLow), this);
}

void DataChannelObserver::detach()
{
    if (!m_channel)
        return;
    // Disconnecting comes before the unref, as the unref may drop the last reference and free the
    // channel. Clearing the ids and the pointer afterwards lets a repeated call, such as the one
    // from the destructor, return at once.
    for (unsigned long handler : qAsConst(m_handlers))
        g_signal_handler_disconnect(m_channel, handler);
    m_handlers.clear();
    gst_object_unref(m_channel);
    m_channel = nullptr;
}

void DataChannelObserver::onStateChange()
{
    Q_EMIT stateChanged();
}

void DataChannelObserver::onMessage(const QByteArray &buffer)
{
    // Empty messages are logged and go no further, so a receiver of message() can count on at
    // least one byte.
    if (buffer.isEmpty()) {
        qDebug() << "The DataBuffer is empty";
        return;
    }
    Q_EMIT message(buffer);
}

void DataChannelObserver::onBufferedAmountChange(quint64 sentDataSize)
{
    Q_EMIT bufferedAmountChanged(sentDataSize);
}

// ---- descriptions

CreateSDPObserver::CreateSDPObserver(QObject *parent)
    : QObject(parent)
{
}

void CreateSDPObserver::onSuccess(GstWebRTCSessionDescription *description)
{
    // A description without SDP is still freed before leaving, as ownership came with the call.
    if (!description || !description->sdp) {
        qDebug() << "The SessionDescription is NULL";
        if (description)
            gst_webrtc_session_description_free(description);
        return;
    }
    // The SDP text is newly allocated and must be released with g_free. Both texts are copied into
    // Qt strings before their sources are freed, so the signal carries nothing that belongs to the
    // engine.
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString type = QString::fromUtf8(gst_webrtc_sdp_type_to_string(description->type));
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(description);
    qDebug() << type << sdp;
    Q_EMIT success(type, sdp);
}

void CreateSDPObserver::onFailure(const QString &error)
{
    qDebug() << error;
    Q_EMIT failure(error);
}

SetLocalDescriptionObserver::SetLocalDescriptionObserver(QObject *parent)
    : QObject(parent)
{
}

void SetLocalDescriptionObserver::onSetLocalDescriptionComplete(const QString &error)
{
    if (error.isEmpty()) {
        Q_EMIT success();
        return;
    }
    qWarning() << "void obrtc::SetLocalDescriptionObserver::OnSetLocalDescriptionComplete(webrtc::RTCError)" << error;
    Q_EMIT failure(error);
}

SetRemoteDescriptionObserver::SetRemoteDescriptionObserver(QObject *parent)
    : QObject(parent)
{
}

void SetRemoteDescriptionObserver::onSetRemoteDescriptionComplete(const QString &error)
{
    // The empty string stands for success here as it does for the local description; any other
    // text is passed on unchanged.
    if (error.isEmpty()) {
        Q_EMIT success();
        return;
    }
    qWarning() << "void obrtc::SetRemoteDescriptionObserver::OnSetRemoteDescriptionComplete(webrtc::RTCError)"
               << error;
    Q_EMIT failure(error);
}

// ---- statistics

namespace {

// The engine separates words in its field names, while the report looks its keys up in camel case.
// A separator is dropped and raises the character after it: "packets-received" becomes
// "packetsReceived", and a name without separators comes out unchanged.
QString camelCase(const char *name)
{
    QString result;
    bool upper = false;
    for (const char *c = name; *c; ++c) {
        if (*c == '-' || *c == '_') {
            upper = true;
            continue;
        }
        result += upper ? QChar::fromLatin1(*c).toUpper() : QChar::fromLatin1(*c);
        upper = false;
    }
    return result;
}

// The switch is on the fundamental type, so that the different registered enum types all land in
// the one enum case. 64-bit counters become doubles, the number type used for JSON here, and stay
// exact up to 2^53. A type not listed gives Undefined, which tells collectEntry() to leave the
// field out.
QJsonValue toJson(const GValue *value)
{
    const GType type = G_VALUE_TYPE(value);
    switch (G_TYPE_FUNDAMENTAL(type)) {
    case G_TYPE_BOOLEAN:
        return bool(g_value_get_boolean(value));
    case G_TYPE_INT:
        return g_value_get_int(value);
    case G_TYPE_UINT:
        return double(g_value_get_uint(value));
    case G_TYPE_INT64:
        return double(g_value_get_int64(value));
    case G_TYPE_UINT64:
        return double(g_value_get_uint64(value));
    case G_TYPE_DOUBLE:
        return g_value_get_double(value);
    case G_TYPE_FLOAT:
        return double(g_value_get_float(value));
    case G_TYPE_STRING:
        return QString::fromUtf8(g_value_get_string(value));
    case G_TYPE_ENUM: {
        // The class reference keeps the enum's value table loaded during the lookup, and the nick
        // is copied before the reference is dropped. A number the enum doesn't know gives an empty
        // text.
        GEnumClass *klass = G_ENUM_CLASS(g_type_class_ref(type));
        GEnumValue *enumValue = g_enum_get_value(klass, g_value_get_enum(value));
        const QString nick = enumValue ? QString::fromUtf8(enumValue->value_nick) : QString();
        g_type_class_unref(klass);
        return nick;
    }
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

struct Collect
{
    QJsonArray *array;
};

// Called by gst_structure_foreach for each top-level field. Returning TRUE keeps the walk going,
// so a field that isn't a nested structure is skipped without ending the collection.
gboolean collectEntry(GQuark field, const GValue *value, gpointer user)
{
    auto *collect = static_cast<Collect *>(user);
    if (!GST_VALUE_HOLDS_STRUCTURE(value))
        return TRUE;
    const GstStructure *entry = gst_value_get_structure(value);
    QJsonObject object;
    // The field's name goes in as the id first; an "id" field inside the entry would overwrite it
    // in the loop below.
    object.insert(QStringLiteral("id"), QString::fromUtf8(g_quark_to_string(field)));
    const int count = gst_structure_n_fields(entry);
    for (int i = 0; i < count; ++i) {
        const char *name = gst_structure_nth_field_name(entry, i);
        const GValue *fieldValue = gst_structure_get_value(entry, name);
        const QJsonValue json = toJson(fieldValue);
        if (!json.isUndefined())
            object.insert(camelCase(name), json);
    }
    // The engine labels the two candidate kinds the other way round.
    const QString type = object.value(QStringLiteral("type")).toString();
    // The type was read once before the test, so a swapped value isn't swapped back. The
    // local-candidate branch of onStatsDelivered() relies on this swap to pick its entry.
    if (type == QLatin1String("local-candidate"))
        object.insert(QStringLiteral("type"), QStringLiteral("remote-candidate"));
    else if (type == QLatin1String("remote-candidate"))
        object.insert(QStringLiteral("type"), QStringLiteral("local-candidate"));
    collect->array->append(object);
    return TRUE;
}

// Prints six significant digits, so 0.01234567 comes out as 0.0123457. A missing or non-numeric
// key prints as 0.
QString decimal(const QJsonObject &object, const char *key)
{
    return QString::number(object.value(QLatin1String(key)).toDouble(0), 'g', 6);
}

// Counters pass 2^31 on a long call and rates are fractional (29.97 frames a second): a whole
// number prints as a 64-bit integer, any other number as it is.
QString integer(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble(0);
    // Below 2^53 a double holds whole numbers exactly, so the cast loses nothing and stays well
    // inside the range of qint64. Larger values fall through to six significant digits.
    if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 6);
}

qint64 counter(const QJsonObject &object, const char *key)
{
    return qint64(object.value(QLatin1String(key)).toDouble(0));
}

// The rate between two readings of a byte counter, in the report's unit (bytes / 128); a
// counter that started again gives 0.
QString rate(qint64 bytes, qint64 previous)
{
    // The shift divides by 128, which equals 8 bits over 1024: from 32000 to 160000 bytes the
    // difference is 128000 and the result 1000. No elapsed time enters, so the figure is per
    // second when the reports come one second apart.
    return QString::number(qMax<qint64>(0, bytes - previous) >> 7);
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

QJsonArray StatsCollectorCallback::statsToJson(const GstStructure *stats)
{
    QJsonArray array;
    if (!stats)
        return array;
    // The walk finishes before gst_structure_foreach returns, so the callback can be lent the
    // address of a local array.
    Collect collect{&array};
    gst_structure_foreach(stats, collectEntry, &collect);
    return array;
}

StatsCollectorCallback::StatsCollectorCallback(const int &kind, const QString &descriptor, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_descriptor(descriptor)
{
}

void StatsCollectorCallback::onStatsDelivered(const QByteArray &reportJson)
{
    const QJsonDocument document = QJsonDocument::fromJson(reportJson);
    // Text that isn't an array, or an empty array, leaves the last report and the byte counts as
    // they were. The next usable report then measures its rate from the last one that was read.
    if (!document.isArray()) {
        qDebug() << "jsonDoc is null.";
        return;
    }
    const QJsonArray array = document.array();
    if (array.isEmpty()) {
        qDebug() << "jsonArray is null";
        return;
    }

    QString report;
    auto add = [&report](const QString &segment) { report += segment + QLatin1String(" | "); };

    // Each row pairs the label that is printed with the key that is read, and the two may differ:
    // "packetReceived: " shows packetsReceived. Rows print in table order, and a key missing from
    // the report still prints its label, with 0 or an empty text.
    struct Item
    {
        const char *label;
        const char *key;
        char form; // 'd' decimal, 'i' integer, 't' text
    };
    static const Item inbound[] = {
        {"jitter: ", "jitter", 'd'},
        {"framesReceived: ", "framesReceived", 'i'},
        {"framesPerSecond: ", "framesPerSecond", 'i'},
        {"firCount: ", "firCount", 'i'},
        {"pliCount: ", "pliCount", 'i'},
        {"nackCount: ", "nackCount", 'i'},
        {"packetReceived: ", "packetsReceived", 'i'},
        {"packetLost: ", "packetsLost", 'i'},
        {"framesDecoded: ", "framesDecoded", 'i'},
        {"totalDecodeTime: ", "totalDecodeTime", 'd'},
        {"totalInterFrameDelay: ", "totalInterFrameDelay", 'd'},
        {"totalSquaredInterFrameDelay: ", "totalSquaredInterFrameDelay", 'd'},
        {"keyFrameDecoded: ", "keyFramesDecoded", 'i'},
        {"framesDropped: ", "framesDropped", 'i'},
        {"decoderImplementation: ", "decoderImplementation", 't'},
        {"bytesReceived: ", "bytesReceived", 'i'},
    };
    static const Item outbound[] = {
        {"id: ", "id", 't'},
        {"trackId: ", "trackId", 't'},
        {"bytesSent: ", "bytesSent", 'i'},
        {"framesSent: ", "framesSent", 'i'},
        {"headerBytesSent: ", "headerBytesSent", 'i'},
        {"framesPerSecond: ", "framesPerSecond", 'i'},
        {"hugeFramesSent: ", "hugeFramesSent", 'i'},
        {"firCount: ", "firCount", 'i'},
        {"pliCount: ", "pliCount", 'i'},
        {"qpSum: ", "qpSum", 'i'},
        {"qualityLimitationReason: ", "qualityLimitationReason", 't'},
        {"qualityLimitationResolutionChanges: ", "qualityLimitationResolutionChanges", 'i'},
        {"nackCount: ", "nackCount", 'i'},
        {"packetsSent: ", "packetsSent", 'i'},
        {"framesEncoded: ", "framesEncoded", 'i'},
        {"keyFramesEncoded: ", "keyFramesEncoded", 'i'},
        {"totalEncodeTime: ", "totalEncodeTime", 'd'},
        {"totalEncodedBytesTarget: ", "totalEncodedBytesTarget", 'i'},
        {"totalPacketSendDelay: ", "totalPacketSendDelay", 'd'},
        {"keyFrameEncoded: ", "keyFrameEncoded", 'i'},
        {"encoderImplementation: ", "encoderImplementation", 't'},
        {"retransmittedBytesSent: ", "retransmittedBytesSent", 'i'},
        {"retransmittedPacketsSent: ", "retransmittedPacketsSent", 'i'},
    };
    auto addItems = [&](const QJsonObject &object, const Item *items, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const Item &item = items[i];
            const QString value = item.form == 'd' ? decimal(object, item.key)
                : item.form == 'i'                 ? integer(object, item.key)
                                                   : text(object, item.key);
            add(QLatin1String(item.label) + value);
        }
    };

    // Segments follow the order of the array. Entries that aren't objects, have no type or have a
    // type without a branch below add nothing.
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        if (!object.contains(QLatin1String("type")))
            continue;
        const QString type = object.value(QLatin1String("type")).toString();
        if (type == QLatin1String("codec")) {
            // Both parts must be present, so that no half-filled segment appears: "video/VP8" and
            // 96 give "video/VP8 96". The candidate and track branches keep the same rule.
            if (object.contains(QLatin1String("mimeType")) && object.contains(QLatin1String("payloadType")))
                add(text(object, "mimeType") + QLatin1Char(' ') + integer(object, "payloadType"));
        } else if (type == QLatin1String("local-candidate")) {
            if (object.contains(QLatin1String("networkType")) && object.contains(QLatin1String("protocol")))
                add(text(object, "networkType") + QLatin1Char('/') + text(object, "protocol"));
        } else if (type == QLatin1String("track")) {
            if (object.contains(QLatin1String("frameWidth")) && object.contains(QLatin1String("frameHeight")))
                add(integer(object, "frameWidth") + QLatin1Char('x') + integer(object, "frameHeight"));
        } else if (type == QLatin1String("candidate-pair")) {
            if (object.contains(QLatin1String("availableOutgoingBitrate")))
                add(QLatin1String("bwe:") + integer(object, "availableOutgoingBitrate") + QLatin1String(" bytes"));
        } else if (type == QLatin1String("inbound-rtp")) {
            // The stored count is replaced only after the rate is formed; replacing it first would
            // make the rate 0. On the first report the stored count is 0, so the rate covers all
            // bytes so far: 256000 give 2000.
            const qint64 bytes = counter(object, "bytesReceived");
            addItems(object, inbound, sizeof(inbound) / sizeof(inbound[0]));
            add(QLatin1String("bitrate(kbps): ") + rate(bytes, m_previousBytesReceived));
            m_previousBytesReceived = bytes;
        } else if (type == QLatin1String("outbound-rtp")) {
            const qint64 bytes = counter(object, "bytesSent");
            addItems(object, outbound, sizeof(outbound) / sizeof(outbound[0]));
            add(QLatin1String("bitrate(kbps): ") + rate(bytes, m_previousBytesSent));
            m_previousBytesSent = bytes;
        }
    }
    // Stored before the signal, so that a directly connected slot reading report() finds the text
    // it is being told about. A kind other than 0 or 1 stores the text without a signal.
    m_report = report;
    if (m_kind == 0)
        Q_EMIT localReportCompleted(m_descriptor, m_report);
    else if (m_kind == 1)
        Q_EMIT remoteReportCompleted(m_descriptor, m_report);
}

// ---- event hub

SingletonEvent *SingletonEvent::instance()
{
    // Built on the first call and destroyed with the other static objects when the program ends.
    // The language guards the construction against two threads calling at once.
    static SingletonEvent hub(0);
    return &hub;
}

SingletonEvent::SingletonEvent(int key)
    : m_key(key)
    , m_listeners(new QMap<int, SingletonEvent *>())
{
}

SingletonEvent::~SingletonEvent()
{
    m_listeners->remove(m_key);
    delete m_listeners;
}

// The default reaction is to do nothing; a derived listener overrides this to act on the event.
void SingletonEvent::handleEvent(int, void *)
{
}

void SingletonEvent::notify(int event, void *data)
{
    // Listeners run one after another on the caller's thread, in ascending order of their keys,
    // and each gets the same data pointer.
    for (SingletonEvent *listener : qAsConst(*m_listeners))
        listener->handleEvent(event, data);
}

} // namespace obrtc
