// The first call of a client started cold: "call-up" to connected in a process that has just
// started, beside the same first call of a small Python client (aiortc) started the same way,
// both answered by the same headless Chromium receiver in a network namespace of the bench's own.
//
// Each round starts three new processes, one after the other: ours placing its call as soon as
// the RTC layer has started (as the client's start-up starts it), ours placing it once the layer
// has prepared what every connection shares (a user's first call comes after a join at the
// earliest, seconds later), and the Python client (bench/rtc/aiortc_caller.py, its library
// loaded before its call-up). Every process relays its call messages through this one as JSON
// lines on its standard input and output, and reports the times of its call's steps.
// Run: cd build && ../tools/test-env.sh bench/bin/bench_firstcall [rounds]
#include "rtcbench.h"

#include <obrtc/call.h>
#include <obrtc/obrtc.h>
#include <obrtc/signalinginterface.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace obrtc;
using realpeer::RemotePeer;
using namespace rtcbench;

namespace {

// The calling process's signalling: call messages leave as JSON lines on standard output and
// arrive on standard input; the times of the steps are noted against the call's start.
class LineSignaling : public SignalingInterface
{
public:
    explicit LineSignaling(const QElapsedTimer &clock)
        : m_clock(clock)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, [this]() { readInput(); });
    }

    QJsonObject steps;

    void sendIceCandidate(const QUuid &callId, const int &index, const QString &mid, const QString &candidate) override
    {
        note("first candidate sent");
        write(CallMessages::iceCandidate(callId, index, mid, candidate));
    }
    void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) override
    {
        note(type + QStringLiteral(" sent"));
        write(CallMessages::sdp(callId, type, sdp));
    }
    void sendCallUp(const QUuid &callId) override
    {
        note("call-up sent");
        write(CallMessages::callUp(callId));
    }
    void sendHangUp(const QUuid &callId) override { write(CallMessages::hangUp(callId)); }
    void sendAcceptCall(const QUuid &callId) override { write(CallMessages::acceptCall(callId)); }
    void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                       const QString &mediaStreamId) override
    {
        write(CallMessages::trackUuid(callId, trackId, uuid, mediaStreamId));
    }
    void sendSendFile(const QUuid &, const QUuid &) override {}
    void sendAcceptFile(const QUuid &, const QUuid &) override {}
    void sendRejectFile(const QUuid &, const QUuid &) override {}
    void sendCancelSendFile(const QUuid &, const QUuid &) override {}
    void sendCancelReceiveFile(const QUuid &, const QUuid &) override {}
    void sendMessage(const QJsonObject &message) override { write(message); }

    void note(const QString &step)
    {
        if (!steps.contains(step))
            steps.insert(step, double(m_clock.nsecsElapsed()) / 1e6);
    }

    static void write(const QJsonObject &message)
    {
        const QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
        fwrite(line.constData(), 1, size_t(line.size()), stdout);
        fflush(stdout);
    }

private:
    void readInput()
    {
        char chunk[65536];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_buffer.append(chunk, int(got));
        int end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QJsonObject message = QJsonDocument::fromJson(m_buffer.left(end)).object();
            m_buffer.remove(0, end + 1);
            const QString subject = message.value(QStringLiteral("subject")).toString();
            const QString type = message.value(QStringLiteral("type")).toString();
            if (subject == QLatin1String("accept-call"))
                note(QStringLiteral("accept-call received"));
            else if (type == QLatin1String("answer"))
                note(QStringLiteral("answer received"));
            else if (type == QLatin1String("candidate"))
                note(QStringLiteral("first candidate received"));
            CallMessages::dispatch(message, this);
        }
    }

    const QElapsedTimer &m_clock;
    QSocketNotifier m_input;
    QByteArray m_buffer;
};

// The calling process: starts the RTC layer as the client's start-up does, makes one call and
// reports {"event": "caller-setup", "connected", "startup", "prepared", "steps"} (ms), then
// {"event": "caller-done"}.
int caller(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // Standard output carries the call's messages: the layers' lines go to standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QCoreApplication app(argc, argv);
    const bool waitForPreparation = argc > 2 && qstrcmp(argv[2], "prepared") == 0;
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    OBRtc::instance()->init();
    const double startup = sinceStart.nsecsElapsed() / 1e6;
    if (waitForPreparation && !wait([]() { return WebRTCCore::instance()->callEnginePrepared(); }, 20000))
        return 1;
    const double prepared = WebRTCCore::instance()->callEnginePrepared() ? sinceStart.nsecsElapsed() / 1e6 : -1;

    // Timed from the client making its call, which it sends "call-up" for at once.
    QElapsedTimer clock;
    clock.start();
    auto signaling = QSharedPointer<LineSignaling>::create(clock);
    QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
    call->setSignalingInterface(signaling);
    call->callUp();
    if (!wait([&]() { return call->state() == Call::Connected; }, 20000)) {
        fprintf(stderr, "the call did not connect\n");
        return 1;
    }
    const double connected = clock.nsecsElapsed() / 1e6;
    LineSignaling::write({{QStringLiteral("event"), QStringLiteral("caller-setup")},
                          {QStringLiteral("connected"), connected},
                          {QStringLiteral("startup"), startup},
                          {QStringLiteral("prepared"), prepared},
                          {QStringLiteral("steps"), signaling->steps}});
    call->hangUp();
    wait([&]() { return call->state() == Call::Disconnected; }, 5000);
    call->setSignalingInterface({});
    OBRtc::instance()->removeCall(call);
    LineSignaling::write({{QStringLiteral("event"), QStringLiteral("caller-done")}});
    OBRtc::instance()->shutdown();
    return 0;
}

struct Kind
{
    const char *name;
    QString program;
    QStringList arguments;
    QList<double> connected;
    QList<double> startup;
    QList<double> prepared;
    QMap<QString, QList<double>> steps;
};

QString median(const QList<double> &values)
{
    return values.isEmpty() ? QStringLiteral("-") : QString::number(percentile(values, 0.5), 'f', 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--caller") == 0)
        return caller(argc, argv);
    quietMessages();
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    RemotePeer receiver(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    if (!receiver.start()) {
        fprintf(stderr, "Chromium did not start\n");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    QList<Kind> kinds{
        {"ours, called at once after start-up", self, {QStringLiteral("--caller"), QStringLiteral("at-once")}, {}, {}, {}, {}},
        {"ours, called once prepared", self, {QStringLiteral("--caller"), QStringLiteral("prepared")}, {}, {}, {}, {}},
        {"Python client (aiortc)", QStringLiteral("/usr/bin/python3"),
         {QStringLiteral(OB_SOURCE_DIR "/bench/rtc/aiortc_caller.py"), QStringLiteral("1")}, {}, {}, {}, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (Kind &kind : kinds) {
            for (const QJsonObject &report : runCaller(receiver, kind.program, kind.arguments)) {
                if (report.value(QStringLiteral("event")) != QLatin1String("caller-setup"))
                    continue;
                kind.connected << report.value(QStringLiteral("connected")).toDouble();
                if (report.contains(QStringLiteral("startup")))
                    kind.startup << report.value(QStringLiteral("startup")).toDouble();
                if (report.value(QStringLiteral("prepared")).toDouble() > 0)
                    kind.prepared << report.value(QStringLiteral("prepared")).toDouble();
                const QJsonObject steps = report.value(QStringLiteral("steps")).toObject();
                for (auto it = steps.begin(); it != steps.end(); ++it)
                    kind.steps[it.key()] << it.value().toDouble();
            }
        }
    }

    const Kind &python = kinds.last();
    printf("first call of a process started cold, \"call-up\" to connected, %d rounds (load %s):\n", rounds,
           qPrintable(QString::fromLatin1(loadAverage())));
    for (const Kind &kind : qAsConst(kinds)) {
        printf("  %s: median %s ms, min %s ms, max %s ms (%d calls)", kind.name, qPrintable(median(kind.connected)),
               kind.connected.isEmpty() ? "-" : qPrintable(QString::number(percentile(kind.connected, 0), 'f', 0)),
               kind.connected.isEmpty() ? "-" : qPrintable(QString::number(percentile(kind.connected, 1), 'f', 0)),
               int(kind.connected.size()));
        if (&kind != &python && !python.connected.isEmpty() && !kind.connected.isEmpty())
            printf("; ratio %.2f", percentile(kind.connected, 0.5) / percentile(python.connected, 0.5));
        printf("\n");
        if (!kind.startup.isEmpty())
            printf("    RTC layer started %s ms after the process; what every connection shares prepared at %s ms\n",
                   qPrintable(median(kind.startup)), qPrintable(median(kind.prepared)));
        QList<QPair<double, QString>> ordered;
        for (auto it = kind.steps.cbegin(); it != kind.steps.cend(); ++it)
            ordered << qMakePair(percentile(it.value(), 0.5), QStringLiteral("%1 %2").arg(it.key(), median(it.value())));
        std::sort(ordered.begin(), ordered.end());
        QStringList steps;
        for (const auto &step : qAsConst(ordered))
            steps << step.second;
        if (!steps.isEmpty())
            printf("    steps (median ms from the call's start): %s\n", qPrintable(steps.join(QStringLiteral(", "))));
    }
    return python.connected.isEmpty() || kinds.first().connected.isEmpty() ? 1 : 0;
}
