#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace obrtc {

// Runs fn on the thread the peer and its parts live on, after what is already queued there.
// Callable from any thread (the engine's streaming threads, the action worker's): nothing waits
// for the peer's thread. When the receiver is gone by then, fn does not run.
template <typename Fn>
void onPeerThread(QObject *receiver, Fn fn)
{
    QMetaObject::invokeMethod(receiver, std::move(fn), Qt::QueuedConnection);
}

} // namespace obrtc
