/*
 * Keeps one participant's state in step between a JSON node, typed members and change signals.
 * updateFromNode parses a node, partly through the same setters other code calls; a typical setter
 * drops an unchanged value, stores the new one, writes its key into m_node and then emits, and
 * toJson hands out m_node. Status changes pass through the table in transitionAllowed. Each
 * constructor runs setUpMembers first, because the whiteboard methods and the destructor use the
 * manager it creates without a null check. The track and download operations merely log here and
 * are virtual.
 */
#include <session/session.h>

#include <app/appconfigurationmanager.h>
#include <app/peername.h>
#include <whiteboard/whiteboardmanager.h>

#include <QDebug>
#include <QUrl>

namespace halcyon {

namespace {
const char *const kUnimplemented = "Unimplemented code.";
}

// Leaves the member defaults in place: the status is idle and m_node is empty until a setter or
// updateFromNode fills it.
Session::Session(QObject *parent) : QObject(parent)
{
    setUpMembers();
}

// The change signals raised while the node is read reach no outside receiver, since nobody can
// connect before construction ends. Virtual setters called on the way run in the Session version,
// not in that of a derived class.
Session::Session(const QJsonObject &node, QObject *parent) : QObject(parent)
{
    setUpMembers();
    updateFromNode(node);
}

// The copy gets the same parent but a whiteboard manager of its own, so no canvas is shared
// between the two. toJson is virtual, so the node comes from the other session's actual class, and
// it replaces whatever m_node held.
Session::Session(const Session &other) : QObject(other.parent())
{
    setUpMembers();
    m_uid = other.m_uid;
    m_name = other.m_name;
    m_status = other.m_status;
    m_localConnection = other.m_localConnection;
    m_webSocket = other.m_webSocket;
    m_size = other.m_size;
    m_selected = other.m_selected;
    m_node = other.toJson();
    m_teacherStatus = other.m_teacherStatus;
    m_invitationStatus = other.m_invitationStatus;
}

Session::~Session()
{
    // Cut the manager's signals first, so that nothing detaching may trigger is relayed by a
    // session already being destroyed. The manager is a child and is deleted afterwards by
    // QObject's destructor.
    disconnect(m_whiteBoardManager, nullptr, this, nullptr);
    m_whiteBoardManager->detachWhiteboard();
}

void Session::setUpMembers()
{
    m_featureFlags = featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath());
    m_whiteBoardManager = new whiteboard::WhiteBoardManager(this);
    // Signal connected to signal: a shape the manager reports is passed on as whiteboardShapeAdded
    // with no slot in between.
    connect(m_whiteBoardManager, &whiteboard::WhiteBoardManager::shapeCreated, this, &Session::whiteboardShapeAdded);
}

bool Session::isFeatureEnabled(const QString &flag) const
{
    // Without a check installed every flag counts as off; testing it first also avoids calling an
    // empty one.
    return m_featureFlags && m_featureFlags(flag);
}

void Session::setWhiteboard(whiteboard::WhiteboardCanvas *wb)
{
    m_whiteBoardManager->setWhiteboard(wb);
}

void Session::removeWhiteboard()
{
    qDebug() << Q_FUNC_INFO;
    m_whiteBoardManager->detachWhiteboard();
    // The whiteboard is taken away when this participant stops presenting: what was drawn on
    // its presentation goes with it.
    m_whiteBoardManager->clear();
}

// Clears the drawing but leaves the canvas attached, unlike removeWhiteboard.
void Session::whiteboardClear()
{
    qDebug() << Q_FUNC_INFO;
    m_whiteBoardManager->clear();
}

void Session::whiteboardAddShape(whiteboard::ShapeModel *shape)
{
    if (!shape)
        return;
    // With no canvas attached the shape is logged and dropped, not queued for a later canvas. Its
    // ownership is unchanged on this path and on the null one.
    if (!m_whiteBoardManager->whiteboard()) {
        qWarning() << "No WhiteBoard in WbManager";
        return;
    }
    m_whiteBoardManager->addReceivedShape(shape);
}

// Empty defaults for the two virtual slots, so they can be connected on a session that has no use
// for them.
void Session::notifyShapeAdded(const whiteboard::ShapeModel *, double, double) {}
void Session::onRemoteControlPacket(halcyon::remotecontrol::RemoteControlPacket) {}

QString Session::statusName(SessionStatus status)
{
    // There is no default branch, so compilers that check enum switches can point out a status
    // added without a name. A value outside the enum gives an empty string.
    switch (status) {
    case SessionIdle: return QStringLiteral("Session Idle");
    case SessionDisconnected: return QStringLiteral("Session Disconnected");
    case SessionConnecting: return QStringLiteral("Session Connecting");
    case SessionConnected: return QStringLiteral("Session Connected");
    case SessionDisconnecting: return QStringLiteral("Session Disconnecting");
    case SessionInitialized: return QStringLiteral("Session Initialized");
    case SessionFailed: return QStringLiteral("Session Failed");
    case SessionClosed: return QStringLiteral("Session Closed");
    }
    return QString();
}

Session::SessionType Session::typeFromText(const QString &text)
{
    // Built once, on the first call. The lookup is case-sensitive: "googleCast" matches,
    // "googlecast" ends up as the unknown type. No text leads to SessionTypeLocal, which has to be
    // set by other means.
    static const QMap<QString, SessionType> types{
        {"desktop", SessionTypeDesktop},     {"webapp", SessionTypeWebApp},     {"airplay", SessionTypeAirplay},
        {"mobile", SessionTypeMobile},       {"whiteboard", SessionTypeWhiteboard}, {"miracast", SessionTypeMiracast},
        {"googleCast", SessionTypeGoogleCast}, {"lobby", SessionTypeLobby}};
    return types.value(text, SessionTypeUnkown);
}

Session::SessionOS Session::osFromText(const QString &text)
{
    static const QMap<QString, SessionOS> systems{{"windows", SessionOSWindows}, {"osx", SessionOSosX},
                                                  {"linux", SessionOSLinux},     {"android", SessionOSAndroid},
                                                  {"ios", SessionOSiOS}};
    return systems.value(text, SessionOSUnknown);
}

// Reads the node as the full state, not as a patch: a missing key counts as false, 0 or the
// fallback text. A node without "teacher", for example, takes the teacher status back to 0, none.
void Session::updateFromNode(const QJsonObject &node)
{
    // The fallback covers a missing key or a value that is not a string; an empty string is a
    // valid value and is kept.
    const auto text = [&node](const char *key, const QString &fallback) {
        const QJsonValue value = node.value(QLatin1String(key));
        return value.isString() ? value.toString() : fallback;
    };
    const auto flag = [&node](const char *key) { return node.value(QLatin1String(key)).toBool(false); };
    // A JSON string such as "90" or a fraction such as 90.5 is not a whole number and gives 0.
    const auto number = [&node](const char *key) { return node.value(QLatin1String(key)).toInt(0); };

    m_uid = text("uid", QStringLiteral("No UID"));
    // The name is passed through peerName before the comparison, so a long name that is cut to the
    // current one raises no signal.
    const QString name = peerName(text("name", QStringLiteral("No name found")));
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
    m_type = typeFromText(text("deviceType", QString()));
    m_os = osFromText(text("deviceOS", QString()));
    m_localConnection = flag("localConnection");
    m_webSocket = flag("webSocket");
    // Width and height are set together, so a change of both raises one sizeChanged.
    setSize(QSize(number("width"), number("height")));
    const int rotation = number("rotate");
    if (rotation != m_rotation) {
        m_rotation = rotation;
        emit rotationChanged();
    }
    // Stored as muted, so a node without "mutedScreen" means the screen is enabled.
    m_mutedScreen = flag("mutedScreen");
    m_mutedOutput = true;
    // This setter is virtual: once construction is over, a derived class's override also runs for
    // values that arrive in a node.
    setSplitView(flag("presentation"));
    m_mutedCam = true;
    m_mutedMic = flag("mutedMic");
    m_touchbackControl = flag("touchback-control");
    setReconnectSupport(flag("reconnect-allow"));
    setPreviewScreenSupport(flag("preview-screen-allow"));
    setIsAD(flag("activeDisplay"));
    setViewAD(flag("viewingActiveDisplay"));
    setTeacherStatus(number("teacher"));
    const int status = number("connection-status");
    // The range is tested before the cast, so only declared statuses reach setStatus, which still
    // applies the transition table. An idle session accepts 2 (connected) directly; a 7 is logged
    // and the status stays as it was.
    if (status >= SessionIdle && status <= SessionClosed)
        setStatus(static_cast<SessionStatus>(status));
    else
        qWarning() << Q_FUNC_INFO << this << "Changing from" << statusName(m_status) << "to" << QString()
                   << "is not allow";
    m_audioLabel = text("audioLabel", QStringLiteral("audio"));
    m_screenLabel = text("screenLabel", QStringLiteral("screen"));
    m_cameraLabel = text("cameraLabel", QStringLiteral("camera"));
    // Stored whole, after the setters have written to the previous node. Keys that no member reads
    // therefore survive into toJson, while fallback texts used above do not appear in it.
    m_node = node;
    // A name cut short is kept cut in the node too.
    if (node.value(QLatin1String("name")).isString())
        m_node.insert(QStringLiteral("name"), m_name);
}

// Lists the permitted steps for each current status. A disconnected session can only go to idle,
// so connecting again takes two steps, idle and then connecting, whereas a failed one may go to
// connecting at once. Initialized can be reached from idle alone. Equal statuses give false here,
// but setStatus returns before asking.
bool Session::transitionAllowed(SessionStatus from, SessionStatus to)
{
    switch (from) {
    case SessionIdle:
        return to == SessionConnecting || to == SessionConnected || to == SessionDisconnecting
               || to == SessionInitialized;
    case SessionDisconnected:
        return to == SessionIdle;
    case SessionConnecting:
        return to == SessionConnected || to == SessionDisconnecting || to == SessionFailed || to == SessionClosed;
    case SessionConnected:
        return to == SessionDisconnecting || to == SessionFailed || to == SessionClosed;
    case SessionDisconnecting:
        return to == SessionIdle || to == SessionDisconnected;
    case SessionInitialized:
        return to == SessionIdle || to == SessionConnecting || to == SessionConnected || to == SessionDisconnecting
               || to == SessionFailed;
    case SessionFailed:
        return to == SessionDisconnected || to == SessionConnecting || to == SessionConnected
               || to == SessionDisconnecting;
    case SessionClosed:
        return to == SessionDisconnected || to == SessionDisconnecting;
    }
    return false;
}

void Session::setStatus(const SessionStatus &status)
{
    if (status == m_status)
        return;
    if (!transitionAllowed(m_status, status)) {
        // A refused step leaves the status and node untouched and emits nothing; the caller learns
        // of it only by reading status() again.
        qWarning() << Q_FUNC_INFO << this << "Changing from" << statusName(m_status) << "to" << statusName(status)
                   << "is not allow";
        return;
    }
    m_status = status;
    // The node is updated before the signal, so a directly connected slot that calls toJson sees
    // the new status. The other setters that write a key keep this order.
    m_node.insert(QStringLiteral("connection-status"), int(status));
    emit statusChanged();
}

void Session::setName(const QString &name)
{
    // Compare the cut form, since that is what m_name holds; comparing the raw text would signal a
    // change each time the same long name came in.
    const QString cut = peerName(name);
    if (cut == m_name)
        return;
    m_name = cut;
    emit nameChanged();
}

void Session::setSelected(bool selected) { m_selected = selected; }

void Session::setSize(const QSize &size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_node.insert(QStringLiteral("width"), size.width());
    m_node.insert(QStringLiteral("height"), size.height());
    emit sizeChanged();
}

void Session::setScreenEnabled(const bool &enabled)
{
    // The member holds the opposite sense. With m_mutedScreen true, enabled = true differs from
    // !true, so the call goes on, stores false and writes "mutedScreen": false.
    if (enabled == !m_mutedScreen)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_mutedScreen = !enabled;
    m_node.insert(QStringLiteral("mutedScreen"), !enabled);
    emit screenEnabledChanged();
}

// Changes the member and signals, but writes no node key.
void Session::setCamEnabled(const bool &enabled)
{
    if (enabled == !m_mutedCam)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_mutedCam = !enabled;
    emit camEnabledChanged();
}

bool Session::outputEnabled() const { return !m_mutedOutput; }

void Session::setOutputEnabled(const bool &enabled)
{
    if (enabled == !m_mutedOutput)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_mutedOutput = !enabled;
    emit outputEnabledChanged();
}

float Session::outputVolume() const { return m_outputVolume; }
void Session::setOutputVolume(const float &volume) { m_outputVolume = volume; }

bool Session::inputEnabled() const { return !m_mutedMic; }

void Session::setInputEnabled(const bool &enabled)
{
    if (enabled == !m_mutedMic)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_mutedMic = !enabled;
    m_node.insert(QStringLiteral("mutedMic"), !enabled);
    emit inputEnabledChanged();
}

void Session::setIsAD(bool isAD)
{
    if (isAD == m_isAD)
        return;
    qDebug() << Q_FUNC_INFO << isAD;
    m_isAD = isAD;
    m_node.insert(QStringLiteral("activeDisplay"), isAD);
    emit isADChanged();
}

void Session::setViewAD(bool viewAD)
{
    if (viewAD == m_viewAD)
        return;
    qDebug() << Q_FUNC_INFO << viewAD;
    m_viewAD = viewAD;
    m_node.insert(QStringLiteral("viewingActiveDisplay"), viewAD);
    emit viewADChanged();
}

void Session::setSplitView(const bool &value)
{
    if (value == m_splitView)
        return;
    m_splitView = value;
    m_node.insert(QStringLiteral("presentation"), value);
    emit splitViewChanged();
}

void Session::setSplitViewShareAudio(const bool &value)
{
    if (value == m_splitViewShareAudio)
        return;
    m_splitViewShareAudio = value;
    emit splitViewShareAudioChanged();
}

void Session::setTouchbackControl(bool value)
{
    if (value == m_touchbackControl)
        return;
    m_touchbackControl = value;
    m_node.insert(QStringLiteral("touchback-control"), value);
    emit touchbackControlChanged();
}

void Session::setReconnectSupport(bool value)
{
    if (value == m_reconnectSupport)
        return;
    m_reconnectSupport = value;
    m_node.insert(QStringLiteral("reconnect-allow"), value);
    emit reconnectSupportChanged();
}

void Session::setPreviewScreenSupport(bool value)
{
    if (value == m_previewScreenSupport)
        return;
    m_previewScreenSupport = value;
    m_node.insert(QStringLiteral("preview-screen-allow"), value);
    emit previewScreenSupportChanged();
}

void Session::setTeacherStatus(int status)
{
    if (status == m_teacherStatus)
        return;
    // Takes an int because the value comes straight from a node. Anything outside 0 to 3 is
    // rejected before the cast, leaving the old status and node key.
    if (status < TeacherStatusNone || status > TeacherStatusActive) {
        qWarning() << Q_FUNC_INFO << "Unknown teacher status" << status;
        return;
    }
    m_teacherStatus = static_cast<TeacherStatus>(status);
    m_node.insert(QStringLiteral("teacher"), status);
    emit teacherStatusChanged();
}

void Session::setInvitationStatus(int status)
{
    if (status == m_invitationStatus)
        return;
    m_invitationStatus = static_cast<InvitationStatus>(status);
    emit invitationStatusChanged();
}

void Session::setPositionInPresentation(int position)
{
    if (position == m_positionInPresentation)
        return;
    m_positionInPresentation = position;
    m_node.insert(QStringLiteral("position"), position);
    emit positionInPresentationChanged();
}

void Session::setMaximized(bool value)
{
    if (value == m_isMaximized)
        return;
    m_isMaximized = value;
    m_node.insert(QStringLiteral("maximized"), value);
    emit isMaximizedChanged();
}

void Session::setIsScreenApproved(const bool &value)
{
    if (value == m_isScreenApproved)
        return;
    m_isScreenApproved = value;
    // The approval has no key of its own; it narrows what "activeDisplay" reports. With m_isAD
    // true and value false the node says false, while isAD() still returns true.
    m_node.insert(QStringLiteral("activeDisplay"), m_isAD && value);
    emit isScreenApprovedChanged();
}

void Session::setStreamLabel(const QString &stream, const QString &label)
{
    // The stream name doubles as the node key, so an unknown name returns before the insert and
    // adds no stray key.
    if (stream == QLatin1String("screenLabel"))
        m_screenLabel = label;
    else if (stream == QLatin1String("cameraLabel"))
        m_cameraLabel = label;
    else if (stream == QLatin1String("audioLabel"))
        m_audioLabel = label;
    else
        return;
    m_node.insert(stream, label);
}

// Takes effect on an idle session; from another status the table refuses it with a warning.
void Session::init() { setStatus(SessionInitialized); }
void Session::makingPresenter() { setIsAD(true); }
void Session::removingPresenter() { setIsAD(false); }
// From here on the operations do nothing but log, so calling one on a plain session is harmless to
// its state.
void Session::reservedPresenterHook() { qWarning() << kUnimplemented; }
void Session::enableTrack(const QList<obrtc::TrackConfig> &, const bool &) { qWarning() << kUnimplemented; }
void Session::enableTrack(const obrtc::TrackConfig &, const bool &) { qWarning() << kUnimplemented; }
void Session::enableScreenTrack(const bool &, int) { qWarning() << kUnimplemented; }
void Session::enableWindowTrack(const bool &, int) { qWarning() << kUnimplemented; }
void Session::enableCameraTrack(const bool &) { qWarning() << kUnimplemented; }
void Session::enableScreenPresenterTrack(const bool &) { qWarning() << kUnimplemented; }
void Session::enableCameraPresenterTrack(const bool &) { qWarning() << kUnimplemented; }
void Session::enableAudioTrack(const bool &) { qWarning() << kUnimplemented; }
void Session::enableAudioLoopBackTrack(const bool &) { qWarning() << kUnimplemented; }
void Session::reservedTrackHook() { qWarning() << kUnimplemented; }
void Session::setDownloadPath(const QUrl &) { qWarning() << kUnimplemented; }
void Session::setDownloadName(const QString &) { qWarning() << kUnimplemented; }

QJsonObject Session::toJson() const { return m_node; }

void Session::close()
{
    // Two steps, because a connected session may not go straight to disconnected. Connected (2)
    // becomes disconnecting (3), the sources are detached, then it becomes disconnected (0), with
    // a statusChanged for each step. On a session already disconnected the first step is refused
    // with a warning and the last one changes nothing.
    setStatus(SessionDisconnecting);
    detachVideoSources();
    setStatus(SessionDisconnected);
}

QObject *Session::getSource(const QString &label)
{
    if (sources.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "No Sources in session.";
        return nullptr;
    }
    // value() gives null for an unknown label without adding an entry, which operator[] would do.
    QObject *source = sources.value(label);
    if (!source)
        qWarning() << Q_FUNC_INFO << "No find the source" << label << "in session.";
    return source;
}

void Session::detachVideoSources()
{
    // The renderers expose flush and removeRenderItem as invokable methods.
    const auto all = sources.values();
    // The loop runs over a copy of the pointers, so its iteration does not depend on the map
    // should an invoked method change it. The entries themselves stay in sources.
    for (QObject *source : all) {
        if (!source)
            continue;
        // Called by name, so this class needs no renderer type. The result is ignored, and a
        // source lacking the method does not stop the loop. Flushing comes before the render item
        // is removed.
        QMetaObject::invokeMethod(source, "flush");
        QMetaObject::invokeMethod(source, "removeRenderItem");
    }
}

void Session::setCameraDevice(const QString &) { qDebug() << "setting Camera Device unimplemented for this session"; }
void Session::addExcludedWindow(QQuickWindow *) {}

} // namespace halcyon
