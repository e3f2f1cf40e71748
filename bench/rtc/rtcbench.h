#pragma once

// What the call benches share: figures of a list, waiting with the event loop turning, the screen
// track, the receiver's video stream, and the two Chromium browsers of the references (the
// receiver answering every call, and a headed one that can share the screen).
#include "remotepeer.h"

#include <obrtc/trackconfig.h>

#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

namespace rtcbench {

// The value at fraction p (0 to 1) of the sorted values; 0 for none.
double percentile(QList<double> values, double p);
// Turns the event loop until done() or the time is up; done() at the end.
bool wait(const std::function<bool()> &done, int timeoutMs);
// The first screen, as the client shares it.
obrtc::TrackConfig screenTrack();
// The received video stream as the page last reported it: frames decoded, bytes, the sum of the
// frames' quantisers and the codec.
QJsonObject inboundVideo(const realpeer::RemotePeer &peer);
// The one-minute load average, as /proc/loadavg gives it.
QByteArray loadAverage();
// Line-buffered output, and only warnings and worse of the layers' messages (their debug lines
// would cost time of their own).
void quietMessages();

// Runs one calling process (a caller speaking the call messages as JSON lines on its standard input
// and output) to its end, its call messages relayed to the receiver; its reports ("event" lines).
QList<QJsonObject> runCaller(realpeer::RemotePeer &receiver, const QString &program, const QStringList &arguments);

struct Chromiums
{
    QSharedPointer<realpeer::RemotePeer> receiver;
    QSharedPointer<realpeer::RemotePeer> sharer;
    // The receiver plays the sound it receives, and takes call messages from this port as well
    // (a receiver simulator's relay; 0: none), set before start.
    bool receiverPlaysSound = false;
    int receiverCallPort = 0;

    // Starts both, the sharer's call messages relayed to the receiver; says what failed.
    bool start();
    // Replaces the receiver by a browser that has received nothing yet.
    bool restartReceiver();
    // A call from the sharer to the receiver (the receiver's messages relayed back), connected
    // with its data channel open.
    bool callFromSharer();
    void endSharerCall();
};

} // namespace rtcbench
