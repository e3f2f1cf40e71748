#pragma once

// Two webrtcbin peers in this process, on 127.0.0.1 only: the sender offers
// one VP8 video stream, the receiver answers and decodes it.
#include <obrtc/gstincludes.h>
#include <obrtc/promisewaiter.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>

class LoopbackCall
{
public:
    LoopbackCall();
    ~LoopbackCall();
    // Starts the exchange; true when both sides report connected within the time.
    bool connect(int timeoutMs);
    // Statistics of one side as the report's JSON text.
    QByteArray stats(bool sender);

    GstElement *senderPipeline = nullptr;
    GstElement *receiverPipeline = nullptr;
    GstElement *sender = nullptr;
    GstElement *receiver = nullptr;
    std::atomic<int> decodedFrames{0};
};
