// Start-up of the client against a minimal Qt Quick window, in the same run:
// - exec -> window mapped: from starting the program to the X server mapping its first
//   top-level window (a MapNotify on the root window of the test environment's own X server);
// - resident memory (VmRSS) and the number of shared libraries mapped, read from /proc once
//   the window is mapped and the program has been idle for a moment;
// - whether the web engine is among those libraries.
// Each program runs several times; medians are printed with the client's ratio to the
// reference.
//   bench_startup [runs] [--qml-cache] [--also <another build of the client>]
// By default each start finds the compiled-QML disk cache empty (a folder of its own), as the
// first start on a user's machine: what was compiled ahead of time is loaded as it is, the rest
// is compiled from source. With --qml-cache the cache is a folder of this run warmed by one start
// of each program that is not measured: a start as every one after the first on a user's machine.
// (The test environment turns the disk cache off, which also leaves out what was compiled ahead.)
// --also measures another build of the client (an older one, say) in turn with the others.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run {
    double mappedMs = -1;
    double residentMiB = 0;
    int libraries = 0;
    bool webEngine = false;
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return a;
}

long windowPid(xcb_connection_t *c, xcb_window_t w, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        pid = *static_cast<uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

void readProc(pid_t pid, Run *run)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            run->residentMiB = std::atof(line.c_str() + 6) / 1024.0;
    }
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") == std::string::npos)
            continue;
        libraries.insert(path);
        if (path.find("WebEngine") != std::string::npos)
            run->webEngine = true;
    }
    run->libraries = int(libraries.size());
}

Run measure(xcb_connection_t *c, const std::string &program, const std::string &workDir)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");

    Run run;
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *current = get_current_dir_name();
    const std::string previous = current ? current : ".";
    std::free(current);
    if (chdir(workDir.c_str()) != 0)
        return run;
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    if (chdir(previous.c_str()) != 0)
        std::perror("chdir");
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;

    const auto deadline = started + std::chrono::seconds(30);
    while (run.mappedMs < 0 && std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto now = std::chrono::steady_clock::now();
            auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            // The test environment's X server shows nothing else: the first top-level window
            // mapped after the start is the program's (its _NET_WM_PID when it has one).
            const long owner = windowPid(c, map->window, pidAtom);
            if (!map->override_redirect && (owner == pid || owner == -1))
                run.mappedMs = std::chrono::duration<double, std::milli>(now - started).count();
        }
        std::free(event);
    }
    // Let the first frames settle before reading memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    readProc(pid, &run);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const uint32_t none = 0;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &none);
    xcb_flush(c);
    while (xcb_generic_event_t *event = xcb_poll_for_event(c))
        std::free(event);
    return run;
}

template <typename F> double medianOf(std::vector<Run> runs, F value)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(value(run));
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 7;
    bool qmlCache = false;
    std::string other;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--qml-cache") == 0)
            qmlCache = true;
        else if (std::strcmp(argv[i], "--also") == 0 && i + 1 < argc)
            other = argv[++i];
        else
            runs = std::atoi(argv[i]);
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // The client keeps its data and settings here, away from the user's (caches stay shared, as
    // on a machine that has run the program before; with --qml-cache they are this run's own,
    // warmed by the first start).
    char dir[] = "/tmp/ob-bench-startup-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    setenv("XDG_DATA_HOME", dir, 1);
    setenv("XDG_CONFIG_HOME", dir, 1);
    unsetenv("QML_DISABLE_DISK_CACHE");
    if (qmlCache)
        setenv("XDG_CACHE_HOME", (std::string(dir) + "/cache").c_str(), 1);
    const std::string firstStartCache = std::string(dir) + "/qmlcache";

    const std::string bin = OB_BINARY_DIR "/bin";
    struct Program {
        const char *name;
        std::string path;
        std::string workDir;
        std::vector<Run> runs;
    };
    std::vector<Program> programs{{"minimal Qt Quick window (reference)", OB_BINARY_DIR "/bench/bin/bench_minimal_window", bin, {}},
                                  {"client", bin + "/client", bin, {}}};
    if (!other.empty())
        programs.push_back({other.c_str(), other, bin, {}});
    for (int i = qmlCache ? -1 : 0; i < runs; ++i) {
        for (Program &program : programs) {
            if (!qmlCache) {
                std::filesystem::remove_all(firstStartCache);
                std::filesystem::create_directories(firstStartCache);
                setenv("QML_DISK_CACHE_PATH", firstStartCache.c_str(), 1);
            }
            const Run run = measure(c, program.path, program.workDir);
            if (run.mappedMs < 0) {
                std::fprintf(stderr, "%s mapped no window\n", program.name);
                return 1;
            }
            if (i >= 0)
                program.runs.push_back(run);
        }
    }
    auto mapped = [](const Run &r) { return r.mappedMs; };
    auto resident = [](const Run &r) { return r.residentMiB; };
    auto libraries = [](const Run &r) { return double(r.libraries); };
    const Program &reference = programs[0];
    std::printf("| program | exec -> window mapped, median (ms) | ratio | resident (MiB) | ratio | shared libraries | web engine loaded |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Program &program : programs) {
        std::printf("| %s | %.0f | %.2f | %.0f | %.2f | %.0f | %s |\n", program.name, medianOf(program.runs, mapped),
                    medianOf(program.runs, mapped) / medianOf(reference.runs, mapped), medianOf(program.runs, resident),
                    medianOf(program.runs, resident) / medianOf(reference.runs, resident),
                    medianOf(program.runs, libraries), program.runs.front().webEngine ? "yes" : "no");
    }
    xcb_disconnect(c);
    std::filesystem::remove_all(dir);
    return 0;
}
