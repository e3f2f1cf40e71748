/*
 * Joins two calls of one id through a pair of in-process relays and drives them until both are
 * connected. A message sent by one call is recorded in its relay, then dropped, held or posted to
 * the other relay, where CallMessages::dispatch hands the JSON on. Delivery depends on a running
 * event loop, which connect() turns through QTest::qWait.
 */
#include "callpair.h"

#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QtTest>

QStringList RelaySignaling::sentSubjects() const
{
    QStringList subjects;
    for (const QJsonObject &message : sent)
        subjects << message.value(QStringLiteral("subject")).toString();
    return subjects;
}

void RelaySignaling::relay(const QJsonObject &message)
{
    // Recording comes before the flags are read, so sentSubjects() also lists dropped and held
    // messages. With both flags set, paused wins and the message is lost.
    sent << message;
    if (paused)
        return;
    if (holding) {
        m_held << message;
        return;
    }
    deliver(message);
}

void RelaySignaling::release()
{
    holding = false;
    // The queue is emptied before delivery starts, so a second release() cannot send the same
    // messages again.
    const QList<QJsonObject> held = std::exchange(m_held, {});
    for (const QJsonObject &message : held)
        deliver(message);
}

void RelaySignaling::deliver(const QJsonObject &message)
{
    QPointer<RelaySignaling> target = other;
    // The receiving relay is the timer's context, so a pending delivery is cancelled when that
    // relay is destroyed; the check inside covers a target that was already null.
    QTimer::singleShot(0, target.data(), [target, message]() {
        if (target)
            obrtc::CallMessages::dispatch(message, target.data());
    });
}

CallPair::CallPair(const QString &downloadFolder)
{
    const QUuid id = QUuid::createUuid();
    a = obrtc::OBRtc::instance()->createCall(id);
    b = obrtc::OBRtc::instance()->createCall(id);
    signalingA.reset(new RelaySignaling);
    signalingB.reset(new RelaySignaling);
    signalingA->other = signalingB.data();
    signalingB->other = signalingA.data();
    if (a && b) {
        a->setSignalingInterface(signalingA);
        b->setSignalingInterface(signalingB);
        if (!downloadFolder.isEmpty()) {
            a->setDownloadPath(downloadFolder);
            b->setDownloadPath(downloadFolder);
        }
        // The receiving application accepts every offered file at once.
        obrtc::Call *callB = b.data();
        // The call is the connection's context as well as the captured raw pointer, so the lambda
        // cannot run after the call is gone.
        QObject::connect(signalingB.data(), &obrtc::SignalingInterface::sendFileReceived, callB,
                         [callB](QUuid callId, QUuid fileId) { callB->acceptFile(callId, fileId); });
        obrtc::Call *callA = a.data();
        QObject::connect(signalingA.data(), &obrtc::SignalingInterface::sendFileReceived, callA,
                         [callA](QUuid callId, QUuid fileId) { callA->acceptFile(callId, fileId); });
    }
}

CallPair::~CallPair()
{
    for (const auto &call : {a, b}) {
        if (call && call->state() != obrtc::Call::Disconnected)
            call->close();
    }
}

bool dataChannelOpen(obrtc::Call *call)
{
    GstWebRTCDataChannel *channel = call->peer()->dataChannel();
    if (!channel)
        return false;
    // CLOSED is the starting value, so a property read that leaves it untouched counts as not
    // open.
    GstWebRTCDataChannelState state = GST_WEBRTC_DATA_CHANNEL_STATE_CLOSED;
    g_object_get(channel, "ready-state", &state, nullptr);
    gst_object_unref(channel);
    return state == GST_WEBRTC_DATA_CHANNEL_STATE_OPEN;
}

bool CallPair::connect(int timeoutMs)
{
    if (!a || !b)
        return false;
    a->callUp();
    b->acceptCall();
    // The deadline covers only the polling below. A timeout of 0 has expired at once and returns
    // false without looking at the states.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (a->state() == obrtc::Call::Connected && b->state() == obrtc::Call::Connected
            && dataChannelOpen(a.data()) && dataChannelOpen(b.data())) {
            // The answerer's channel reaches its manager one turn later.
            QTest::qWait(50);
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}
