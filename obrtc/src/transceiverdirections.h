#pragma once

#include <obrtc/gstincludes.h>

#include <QSet>
#include <QString>

namespace obrtc {

// What each transceiver of a connection sends and receives across exchanges: the engine of
// GStreamer 1.22 leaves to its user the sections the remote adds or takes up, the directions an
// answer changes, and the test whether an answer we gave still holds.
namespace TransceiverDirections {

// The text of one of the engine's descriptions ("current-local-description" and the like), and
// its type; empty when there is none.
QString descriptionText(GstElement *webrtc, const char *property, GstWebRTCSDPType *type = nullptr);
// Before answering a remote offer: our transceivers of the sections the remote sends on
// receive, and those it added get formats of their own.
void receiveWhatTheRemoteSends(GstElement *webrtc, const QString &remoteOffer);
// Before an offer: our stopped sections the remote still sends on keep receiving.
void keepReceivingWhatTheRemoteSends(GstElement *webrtc);
// Before an answer is applied: transceivers whose negotiated direction it changes (but to
// inactive) forget the old one, which the engine could not change otherwise.
void allowDirectionChanges(GstElement *webrtc, const QString &local, const QString &remote);
// The mids of the sections we have sent on: their send pads stay for the connection's life,
// also after their tracks stopped, and the engine answers such a section only in the formats of
// the pad (the caps it was asked with, then those of what it sends).
QSet<QString> sendMids(GstElement *webrtc);
// We answered last, and every transceiver is as that answer gave it: nothing to offer.
bool answerStillHolds(GstElement *webrtc);
// A send transceiver whose track stops. One that no description has named yet is stopped for
// good: the engine would leave it out of the next offer (its pad has no caps any more) and yet,
// when the answer comes, give it the section offered for another transceiver of its kind, which
// then never sends; and it would give it no transport, so that the engine's next look at the
// connection's state (at any change of it, at the latest when the call ends) fails on it.
void trackStopped(GstWebRTCRTPTransceiver *transceiver);

} // namespace TransceiverDirections
} // namespace obrtc
