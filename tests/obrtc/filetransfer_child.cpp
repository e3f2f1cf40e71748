// Both ends of a call of our own stack in one process, for tst_call's killed transfer: the file
// named by the second argument is sent from one end to the other, which receives it into the
// folder named by the first. Once more than a MiB has come in, the program writes
// "midway <path of the file being received>" on its standard output and its main thread stops
// there for good (no further frame reaches the receiver), so that the test can kill it while the
// transfer is under way.
#include "callpair.h"

#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>

#include <QGuiApplication>
#include <QUrl>
#include <QUuid>

#include <cstdio>
#include <unistd.h>

using namespace obrtc;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <download folder> <file to send>\n", argv[0]);
        return 2;
    }
    WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    OBRtc::instance()->init();
    CallPair pair(QString::fromLocal8Bit(argv[1]));
    if (!pair.connect()) {
        std::fprintf(stderr, "the call did not come up\n");
        return 1;
    }
    QString receiving;
    QObject::connect(pair.b.data(), &Call::fileReceived, &app, [&receiving](QUuid, QUrl url) {
        receiving = url.toLocalFile();
    });
    QObject::connect(pair.b.data(), &Call::receiveFileProgress, &app, [&receiving](QUuid, uint received, uint, QString) {
        if (received <= (1u << 20) || receiving.isEmpty())
            return;
        std::printf("midway %s\n", receiving.toLocal8Bit().constData());
        std::fflush(stdout);
        for (;;)
            pause();
    });
    QObject::connect(pair.b.data(), &Call::receiveFileCompleted, &app, [] {
        std::fprintf(stderr, "the transfer completed before it was midway\n");
        QCoreApplication::exit(1);
    });
    pair.a->sendFile(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])), QUuid::createUuid());
    return app.exec();
}
