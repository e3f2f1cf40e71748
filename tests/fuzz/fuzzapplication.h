// What the fuzzing programs share: Qt's messages silenced and, for those that need a Qt
// application, one for the whole run with the standard paths of test mode.
#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QtGlobal>

namespace fuzz {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Silences Qt's messages for the rest of the run (programs that make no application).
inline void silenceMessages()
{
    static const bool once = (qInstallMessageHandler(quiet), true);
    (void)once;
}

// Makes the program's one application, of type Application, kept to the end of the run.
template<typename Application>
void startApplication(const char *programName)
{
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static QByteArray name(programName);
    static char *argv[] = {name.data(), nullptr};
    new Application(argc, argv);
}

} // namespace fuzz

// Linked with the client's libraries, a program shows a 32-byte block of the fuzzing driver
// itself as unreachable at exit even when no input touches the client; leaks of the inputs are
// still looked for after each one.
#define FUZZ_NO_LEAK_CHECK_AT_EXIT                                                                 \
    extern "C" const char *__asan_default_options() { return "leak_check_at_exit=0"; }
