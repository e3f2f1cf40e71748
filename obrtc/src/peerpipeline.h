#pragma once

#include <obrtc/webrtccore.h>

typedef struct _GstElement GstElement;

namespace obrtc {

class Peer;

// The set-up of one peer connection: the pipeline around webrtcbin that the core makes, with
// the user's proxy for its TCP sockets, the engine's callbacks connected to the peer (each one
// continues on the peer's thread, but for new pads, which are linked at once), and its end.
class PeerPipeline
{
public:
    PeerPipeline() = default;
    ~PeerPipeline();
    PeerPipeline(const PeerPipeline &) = delete;
    PeerPipeline &operator=(const PeerPipeline &) = delete;

    // Makes and starts a new pipeline (after release()); false when the core made none.
    bool create(RTCConfiguration &configuration, int number, Peer *peer);
    // The peer hears nothing more from it and it stops; it stays until release().
    void halt();
    void release();

    GstElement *pipeline() const { return m_pipeline; }
    GstElement *webrtc() const { return m_webrtc; }

private:
    static void configureProxy(RTCConfiguration &configuration, int number);

    GstElement *m_pipeline = nullptr;
    GstElement *m_webrtc = nullptr;
    Peer *m_peer = nullptr;
};

} // namespace obrtc
