// A client that mutes the speakers for sharing the computer's sound and then crashes before it
// can put them back (for tst_localdevices). Arguments: the organisation and application names
// whose per-user settings it uses.

#include <app/localaudio.h>
#include <obrtc/obrtc.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QCoreApplication::setOrganizationName(QString::fromLocal8Bit(argv[1]));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    obrtc::OBRtc::instance()->init();
    halcyon::LocalAudio::instance()->muteOutputWhileSharing();
    std::printf("%s\n", halcyon::LocalAudio::instance()->outputEnabled() ? "playing" : "muted");
    std::fflush(stdout);
    std::abort();
}
