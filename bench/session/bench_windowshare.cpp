// Share clicked in the real window against a headless Chromium receiver, alternating with Chromium's
// own getDisplayMedia share to the same receiver: the time from the click on the source dialog's
// Share to the first picture the receiver presents, for each kind of screen content of the call
// benches (an ordinary desktop, a page scrolling, the page still, full-screen noise), and where
// that time goes.
//
// The client runs in this process as the program runs it (the window, the client, the RTC layer),
// joins the receiver simulator's meeting by its meeting ID typed into the join form and presents
// through the source dialog (the screen, with its sound as the dialog offers it). The simulator
// grants the display and hands the call's messages on ("webrtcRelay") to and from the receiver page
// of rtcbench's headless Chromium (which plays the sound it receives), in the bench's network
// namespace; the reference's messages go between its two browsers through the bench.
// Each share is the first of its meeting, as the reference's is the first of its call; both are
// timed once their call is connected and its data channel open.
//
// Run: cd build && ../tools/test-env.sh bench/bin/bench_windowshare [rounds] [warm] [content names...]
// (rounds: shares of each sender per kind of content, 5 unless given; each share meets a receiver
// browser started for it, one that has received nothing yet, or with "warm" the one receiver of
// the whole run; content names: desktop, scrolling, still, noise, all unless named).
// OB_BENCH_DEBUG=<text>[|<text>...] shows the debug messages that contain one of the texts, with the
// wall clock in ms; OB_BENCH_EVENTS=<ms> the events of the window's thread that took longer.
#include "rtcbench.h"
#include "windowitems.h"

#include <fakesettings.h>
#include <localcredentials.h>
#include <receiversim.h>
#include <testfolders.h>

#include <app/appconfigurationmanager.h>
#include <app/globals.h>
#include <app/settingsmanager.h>
#include <media/meetingmedia.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <program/qmlregistrations.h>
#include <qml/uiregistration.h>
#include <session/client.h>
#include <session/connection.h>
#include <whiteboard/vellumqml.h>

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

using realpeer::RemotePeer;
using namespace rtcbench;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(12);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

double now()
{
    return double(g_get_real_time()) / 1000.0;
}

// The first buffers after the click at the encoder's input and output and at the connection's
// sockets (an RTP packet of the video: larger than any of the sound's), wall clock in ms.
struct FirstBuffers
{
    std::atomic<double> armedAt{0};
    std::atomic<double> encoderIn{0};
    std::atomic<double> encoderOut{0};
    std::atomic<double> videoPacket{0};

    void arm()
    {
        encoderIn = encoderOut = videoPacket = 0;
        armedAt = now();
    }
};
FirstBuffers firstBuffers;

void note(std::atomic<double> &at)
{
    const double armed = firstBuffers.armedAt.load();
    double unset = 0;
    if (armed > 0 && now() >= armed)
        at.compare_exchange_strong(unset, now());
}

// The black picture a prepared encoder encodes before its source comes is stamped 0.
bool warmUp(GstPadProbeInfo *info)
{
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    return buffer && GST_BUFFER_PTS_IS_VALID(buffer) && GST_BUFFER_PTS(buffer) == 0;
}

GstPadProbeReturn onEncoderIn(GstPad *, GstPadProbeInfo *info, gpointer)
{
    if (!warmUp(info))
        note(firstBuffers.encoderIn);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn onEncoderOut(GstPad *, GstPadProbeInfo *info, gpointer)
{
    if (!warmUp(info))
        note(firstBuffers.encoderOut);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn onPacket(GstPad *, GstPadProbeInfo *info, gpointer)
{
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!buffer || gst_buffer_get_size(buffer) < 500)
        return GST_PAD_PROBE_OK;
    guint8 head[2];
    if (gst_buffer_extract(buffer, 0, head, 2) != 2)
        return GST_PAD_PROBE_OK;
    // (S)RTP, not RTCP (payload types 200 to 207 with the marker bit) nor DTLS.
    if (head[0] >= 128 && head[0] <= 191 && !(head[1] >= 200 && head[1] <= 207))
        note(firstBuffers.videoPacket);
    return GST_PAD_PROBE_OK;
}

void probeElement(GstElement *element)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    const char *name = factory ? GST_OBJECT_NAME(factory) : "";
    const auto probe = [&](const char *padName, GstPadProbeCallback callback) {
        if (GstPad *pad = gst_element_get_static_pad(element, padName)) {
            gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, callback, nullptr, nullptr);
            gst_object_unref(pad);
        }
    };
    if (qstrcmp(name, "openh264enc") == 0) {
        probe("sink", onEncoderIn);
        probe("src", onEncoderOut);
    } else if (qstrcmp(name, "nicesink") == 0) {
        probe("sink", onPacket);
    }
}

// Probes the call's pipeline as it stands and every element added to it later.
void watchCall(obrtc::Call &call)
{
    GstElement *webrtc = call.peer() ? call.peer()->webrtc() : nullptr;
    GstObject *pipeline = webrtc ? gst_object_get_parent(GST_OBJECT(webrtc)) : nullptr;
    if (!pipeline)
        return;
    GstIterator *it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        probeElement(GST_ELEMENT(g_value_get_object(&item)));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    g_signal_connect(pipeline, "deep-element-added",
                     G_CALLBACK(+[](GstBin *, GstBin *, GstElement *element, gpointer) { probeElement(element); }),
                     nullptr);
    gst_object_unref(pipeline);
}

// The application, timing the events its thread handles: with OB_BENCH_EVENTS=<ms>, each event
// that took longer than that between the click and the first picture is shown (the wall clock,
// the event's type, its receiver and how long it took, nested events inside it counted in it).
class TimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!watching)
            return QGuiApplication::notify(receiver, event);
        const double start = now();
        const int type = int(event->type());
        const QByteArray name = receiver->metaObject()->className() + QByteArray(" ") + receiver->objectName().toUtf8();
        ++m_depth;
        const bool result = QGuiApplication::notify(receiver, event);
        --m_depth;
        const double took = now() - start;
        if (m_depth == 0 && took >= threshold)
            fprintf(stderr, "%.1f [bench] event %d to %s: %.1f ms\n", start, type, name.constData(), took);
        return result;
    }
    bool watching = false;
    double threshold = 0;

private:
    int m_depth = 0;
};

// Clicks the centre of the item once it stands still (dialogs settle their layout over a few
// frames); false when there is none.
bool clickItem(QQuickWindow *window, QQuickItem *target)
{
    if (!target)
        return false;
    QRectF last;
    const bool settled = wait([&] {
        const QRectF place = target->mapRectToScene(target->boundingRect());
        return std::exchange(last, place) == place;
    }, 3000);
    if (!settled)
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    return true;
}

QQuickItem *waitForItem(QQuickWindow *window, const char *name, int timeoutMs = 10000)
{
    QQuickItem *item = nullptr;
    wait([&] { return (item = named(window, name)) && item->isEnabled(); }, timeoutMs);
    return item;
}

// One share: its times, wall clock in ms (0: not seen).
struct Share
{
    double start = 0;       // the click, or the reference's request
    double offerSent = 0;   // the offer of the share reached the receiver simulator (ours) or the relay
    double answerBack = 0;  // ours: the receiver's answer reached the simulator
    double firstPacket = 0; // ours: the first packet of the video left the connection
    double encoderIn = 0;
    double encoderOut = 0;
    double picture = 0;     // the receiver presented the first picture (the page's callback)
    double composited = 0;  // the receiver's compositor took it
    double sound = 0;       // ours: the receiver took the sound's track
    QJsonObject answered;   // the receiver's times for its answer ("answered")
};

struct Figures
{
    QList<Share> ours;
    QList<Share> reference;
};

// A span that could not be measured.
constexpr double None = -1e9;

QList<double> spans(const QList<Share> &shares, const std::function<double(const Share &)> &span)
{
    QList<double> values;
    for (const Share &share : shares) {
        const double value = span(share);
        if (value != None)
            values << value;
    }
    return values;
}

double at(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    if (!realpeer::enterTestNetwork())
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_FONT_DPI", "96");
    TimedApplication app(argc, argv);
    const bool timeEvents = qEnvironmentVariableIsSet("OB_BENCH_EVENTS");
    app.threshold = qEnvironmentVariableIntValue("OB_BENCH_EVENTS");
    int rounds = 5;
    QStringList chosen;
    for (int i = 1; i < argc; ++i) {
        bool number = false;
        const int value = QByteArray(argv[i]).toInt(&number);
        if (number)
            rounds = qMax(1, value);
        else
            chosen << QString::fromLatin1(argv[i]);
    }

    QTemporaryDir dir;
    testsupport::useTestFolders(dir.path(), "WindowShareBench", "bench_windowshare");
    // The theme is read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    LocalCredentials credentials;
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QStringLiteral("rest/stunturnhost"), credentials.baseUrl()}}));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    // The application's log set up first, then only the figures (and OB_BENCH_DEBUG's lines).
    halcyon::Globals::instance();
    setvbuf(stdout, nullptr, _IOLBF, 0);
    static const QString shown = qEnvironmentVariable("OB_BENCH_DEBUG");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        static const QStringList texts = shown.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (type == QtWarningMsg && !text.contains(QLatin1String("[remote peer]")))
            return;
        const bool asked = std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return text.contains(t); });
        if ((type != QtDebugMsg && type != QtInfoMsg) || asked)
            fprintf(stderr, "%.1f %s\n", now(), qPrintable(text));
    });
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    pixlane::OBQTSurfaceItem::registerQmlType();
    halcyon::registerQmlTypes();
    halcyon::media::installMeetingMedia();
    obrtc::WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
    obrtc::OBRtc::instance()->init();
    halcyon::SettingsManager::instance()->setAskResolution(false);

    // The receiver simulator: the meeting, the display granted, the call's messages handed on to
    // the receiver page and back, timed on their way.
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"webrtcRelay", true},
                                   {"echoRequester", true},
                                   // Presenting at 30 frames a second, as the reference shares.
                                   {"limitations", QJsonObject{{"activeDisplayAllow", true}, {"pixlaneAllow", true}}}};
    ReceiverSim sim(options);
    Share *current = nullptr;
    sim.setCallWatch([&](bool toPeer, const QJsonObject &message, double relayedAt) {
        if (!current || current->start <= 0)
            return;
        const QString type = message.value(QStringLiteral("type")).toString();
        if (toPeer && current->offerSent == 0 && type == QLatin1String("offer"))
            current->offerSent = relayedAt;
        else if (!toPeer && current->offerSent > 0 && current->answerBack == 0 && type == QLatin1String("answer"))
            current->answerBack = relayedAt;
    });
    if (!sim.start()) {
        fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }

    Chromiums chromiums;
    // A receiver plays the presenter's sound; the simulator hands it our call's messages.
    chromiums.receiverPlaysSound = true;
    chromiums.receiverCallPort = sim.relayPort();
    if (!chromiums.start())
        return 1;
    const QSharedPointer<RemotePeer> &receiver = chromiums.receiver;
    const QSharedPointer<RemotePeer> &sharer = chromiums.sharer;

    // The sharing browser's offers, timed on their way to the receiver.
    const auto relayFromSharer = [&] {
        sharer->relay = [&](const QJsonObject &message) {
            if (current && current->offerSent == 0 && current->start > 0
                && message.value(QStringLiteral("type")).toString() == QLatin1String("offer"))
                current->offerSent = now();
            receiver->sendMessage(message);
        };
    };
    relayFromSharer();
    // Unless "warm" is given, each share meets a receiver that has received nothing yet.
    const bool warm = chosen.removeAll(QStringLiteral("warm")) > 0;
    const auto freshReceiver = [&] {
        if (warm)
            return true;
        if (!chromiums.restartReceiver())
            return false;
        relayFromSharer();
        return true;
    };

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/CustomComponents"));
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        fprintf(stderr, "the window did not show\n");
        return 1;
    }
    halcyon::Client *client = halcyon::Client::instance();

    // Our share: join, the call connected, the screen chosen in the source dialog, Share clicked;
    // the meeting left once the receiver has presented the first picture.
    const auto attemptOurs = [&](Share &share) -> bool {
        if (!freshReceiver())
            return false;
        QQuickItem *idField = waitForItem(window, "meetingIdField");
        QQuickItem *nameField = waitForItem(window, "nameField");
        QQuickItem *connect = waitForItem(window, "btnConnect");
        if (!idField || !nameField || !connect) {
            fprintf(stderr, "no join form\n");
            return false;
        }
        idField->setProperty("text", QString());
        nameField->setProperty("text", QString());
        QMetaObject::invokeMethod(idField, "forceActiveFocus");
        type(window, kMeetingId);
        QMetaObject::invokeMethod(nameField, "forceActiveFocus");
        type(window, QStringLiteral("Presenter"));
        const int channels = receiver->events(QStringLiteral("datachannel")).size();
        clickItem(window, connect);
        QSharedPointer<obrtc::Call> call;
        if (!wait([&] {
                const auto calls = obrtc::OBRtc::instance()->calls();
                call = calls.value(0);
                return call && call->state() == obrtc::Call::Connected
                    && receiver->events(QStringLiteral("datachannel")).size() > channels;
            }, 30000)) {
            fprintf(stderr, "the call did not connect\n");
            return false;
        }
        QTest::qWait(300);
        QQuickItem *shareButton = waitForItem(window, "btnIdleShareScreen");
        if (!clickItem(window, shareButton)) {
            fprintf(stderr, "no Share button\n");
            return false;
        }
        QQuickItem *row = nullptr;
        wait([&] {
            QQuickItem *screens = named(window, "screenList");
            return (row = screens ? named(screens, QStringLiteral("sourceRow0")) : nullptr) != nullptr;
        }, 10000);
        if (!clickItem(window, row)) {
            fprintf(stderr, "no screen in the source dialog\n");
            return false;
        }
        QQuickItem *shareInDialog = waitForItem(window, "btnSourceSelectionShare");
        if (!shareInDialog) {
            fprintf(stderr, "no Share in the source dialog\n");
            return false;
        }
        watchCall(*call);
        const int frames = receiver->events(QStringLiteral("first-frame")).size();
        const int answers = receiver->events(QStringLiteral("answered")).size();
        const int tracks = receiver->events(QStringLiteral("track")).size();
        current = &share;
        firstBuffers.arm();
        share.start = now();
        if (!shown.isEmpty())
            fprintf(stderr, "%.1f [bench] Share clicked\n", share.start);
        app.watching = timeEvents;
        clickItem(window, shareInDialog);
        const bool presented = wait([&] { return receiver->events(QStringLiteral("first-frame")).size() > frames; }, 20000);
        current = nullptr;
        app.watching = false;
        if (presented) {
            share.picture = at(receiver->lastEvent(QStringLiteral("first-frame")), "at");
            share.composited = at(receiver->lastEvent(QStringLiteral("first-frame")), "presented");
            // The answer to the share's offer: the first after the click that took a video section.
            const QList<QJsonObject> answered = receiver->events(QStringLiteral("answered"));
            for (int i = answers; i < answered.size(); ++i) {
                if (answered.at(i).value(QStringLiteral("sections")).toArray().contains(QStringLiteral("video"))) {
                    share.answered = answered.at(i);
                    break;
                }
            }
            share.encoderIn = firstBuffers.encoderIn;
            share.encoderOut = firstBuffers.encoderOut;
            share.firstPacket = firstBuffers.videoPacket;
        } else {
            fprintf(stderr, "no picture after Share\n");
        }
        firstBuffers.armedAt = 0;
        // The receiver ends up with the sound as well.
        const auto soundTrack = [&] {
            const QList<QJsonObject> received = receiver->events(QStringLiteral("track"));
            for (int i = tracks; i < received.size(); ++i) {
                if (received.at(i).value(QStringLiteral("kind")).toString() == QLatin1String("audio"))
                    return at(received.at(i), "at");
            }
            return 0.0;
        };
        if (presented && wait([&] { return soundTrack() > 0; }, 5000))
            share.sound = soundTrack();
        else if (presented)
            fprintf(stderr, "no sound at the receiver\n");
        if (!shown.isEmpty())
            fprintf(stderr, "[bench] offer at the simulator %.1f, at the page %.1f, answer set %.1f, back %.1f, "
                    "encoder in %.1f, out %.1f, first packet %.1f, picture %.1f\n", share.offerSent,
                    at(share.answered, "arrived"), at(share.answered, "set"), share.answerBack, share.encoderIn,
                    share.encoderOut, share.firstPacket, share.picture);
        return presented;
    };
    const auto shareOurs = [&](Share &share) -> bool {
        const bool shared = attemptOurs(share);
        current = nullptr;
        app.watching = false;
        firstBuffers.armedAt = 0;
        if (QObject *dialog = dialogOf(window, "sourceSelectionDialog"))
            QMetaObject::invokeMethod(dialog, "close");
        client->connection()->stopPresent();
        client->disconnectFromMeeting();
        wait([&] { return client->connection()->status() == halcyon::client::Connection::Idle; }, 10000);
        wait([&] { return obrtc::OBRtc::instance()->calls().isEmpty(); }, 10000);
        QTest::qWait(300);
        return shared;
    };

    // The reference: the sharing browser calls the receiver, then shares its screen.
    const auto shareReference = [&](Share &share) -> bool {
        if (!freshReceiver() || !chromiums.callFromSharer())
            return false;
        QTest::qWait(300);
        const int frames = receiver->events(QStringLiteral("first-frame")).size();
        const int answers = receiver->events(QStringLiteral("answered")).size();
        current = &share;
        share.start = now();
        sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
        const bool shown = wait([&] { return receiver->events(QStringLiteral("first-frame")).size() > frames; }, 20000);
        current = nullptr;
        if (shown) {
            share.picture = at(receiver->lastEvent(QStringLiteral("first-frame")), "at");
            share.composited = at(receiver->lastEvent(QStringLiteral("first-frame")), "presented");
            const QList<QJsonObject> answered = receiver->events(QStringLiteral("answered"));
            if (answered.size() > answers)
                share.answered = answered.value(answers);
            // The receiver's answer reaches the sharing browser with no bench-side hop that times it.
            share.answerBack = at(share.answered, "set");
        }
        chromiums.endSharerCall();
        return shown;
    };

    struct Content
    {
        const char *name;
        const char *title;
        QStringList arguments;
    };
    const QList<Content> contents = {{"desktop", "ordinary desktop", {QStringLiteral("--desktop")}},
                                     {"scrolling", "page scrolling", {}},
                                     {"still", "page still", {QStringLiteral("--still")}},
                                     {"noise", "full-screen noise", {QStringLiteral("--noise")}}};
    QList<QPair<const Content *, Figures>> results;
    QProcess painter;
    bool referenceRan = true;
    for (const Content &content : contents) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(content.name)))
            continue;
        painter.kill();
        painter.waitForFinished(3000);
        painter.setProcessChannelMode(QProcess::ForwardedChannels);
        painter.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"), content.arguments);
        QTest::qWait(1500);
        Figures figures;
        int failures = 0;
        for (int round = 0; round < rounds; ++round) {
            Share ours;
            if (!shareOurs(ours)) {
                // Left and tried again (a loaded machine sometimes misses a deadline).
                if (++failures > 3)
                    return 1;
                --round;
                continue;
            }
            figures.ours << ours;
            if (!referenceRan)
                continue;
            Share reference;
            referenceRan = shareReference(reference);
            if (referenceRan)
                figures.reference << reference;
        }
        results << qMakePair(&content, figures);
    }
    painter.kill();
    painter.waitForFinished(3000);

    printf("load average %s\n", loadAverage().constData());
    for (const auto &result : qAsConst(results)) {
        const char *name = result.first->title;
        const Figures &f = result.second;
        const auto line = [&](const char *what, const QList<Share> &shares, const std::function<double(const Share &)> &span) {
            const QList<double> values = spans(shares, span);
            if (values.isEmpty())
                return;
            printf("%s, %s: median %.0f ms (", name, what, percentile(values, 0.5));
            for (int i = 0; i < values.size(); ++i)
                printf("%s%.0f", i ? ", " : "", values.at(i));
            printf(")\n");
        };
        const auto answeredSpan = [](const char *from, const char *to) {
            return [from, to](const Share &s) {
                return s.answered.isEmpty() ? None : at(s.answered, to) - at(s.answered, from);
            };
        };
        line("ours: Share clicked -> first picture", f.ours, [](const Share &s) { return s.picture - s.start; });
        line("Chromium's share: request -> first picture", f.reference, [](const Share &s) { return s.picture - s.start; });
        line("ours: Share clicked -> first picture composited", f.ours, [](const Share &s) { return s.composited - s.start; });
        line("Chromium's share: request -> first picture composited", f.reference,
             [](const Share &s) { return s.composited - s.start; });
        const QList<double> ours = spans(f.ours, [](const Share &s) { return s.picture - s.start; });
        const QList<double> reference = spans(f.reference, [](const Share &s) { return s.picture - s.start; });
        if (!ours.isEmpty() && !reference.isEmpty())
            printf("%s: ratio %.2f (goal <= 0.3)\n", name, percentile(ours, 0.5) / percentile(reference, 0.5));
        line("ours: click -> first picture into the encoder", f.ours,
             [](const Share &s) { return s.encoderIn > 0 ? s.encoderIn - s.start : None; });
        line("ours: click -> first encoded picture", f.ours,
             [](const Share &s) { return s.encoderOut > 0 ? s.encoderOut - s.start : None; });
        for (int who = 0; who < 2; ++who) {
            const QList<Share> &shares = who == 0 ? f.ours : f.reference;
            const char *label = who == 0 ? "ours" : "Chromium's share";
            const auto prefixed = [&](const char *what) { return QByteArray(label) + ": " + what; };
            line(prefixed(who == 0 ? "start -> offer at the receiver simulator" : "start -> offer at the bench's relay"), shares,
                 [](const Share &s) { return s.offerSent > 0 ? s.offerSent - s.start : None; });
            line(prefixed("offer relayed -> at the receiver page"), shares, [](const Share &s) {
                return s.answered.isEmpty() ? None : at(s.answered, "arrived") - s.offerSent;
            });
            line(prefixed("offer at the receiver page -> its turn"), shares, answeredSpan("arrived", "received"));
            line(prefixed("receiver applies the offer"), shares, answeredSpan("received", "applied"));
            line(prefixed("receiver makes its answer"), shares, answeredSpan("applied", "created"));
            line(prefixed("receiver applies its answer"), shares, answeredSpan("created", "set"));
            if (who == 0) {
                line(prefixed("answer applied at the receiver -> relayed by the simulator"), shares,
                     [](const Share &s) { return s.answered.isEmpty() ? None : s.answerBack - at(s.answered, "set"); });
                line(prefixed("answer relayed -> first video packet sent"), shares,
                     [](const Share &s) { return s.firstPacket > 0 ? s.firstPacket - s.answerBack : None; });
                line(prefixed("first video packet sent -> first picture"), shares,
                     [](const Share &s) { return s.firstPacket > 0 ? s.picture - s.firstPacket : None; });
                line(prefixed("first picture -> the sound's track at the receiver"), shares,
                     [](const Share &s) { return s.sound > 0 ? s.sound - s.picture : None; });
            } else {
                line(prefixed("answer applied at the receiver -> first picture"), shares,
                     [](const Share &s) { return s.answered.isEmpty() ? None : s.picture - at(s.answered, "set"); });
            }
        }
    }
    if (!referenceRan)
        printf("Chromium's own share: no picture (%s)\n",
               qPrintable(sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
    return 0;
}
