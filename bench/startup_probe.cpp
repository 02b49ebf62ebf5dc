// Starts one program and watches the X server for its window: when it is
// mapped, when it is first drawn on, how much CPU the program had used by
// then and its peak resident memory a while after mapping. Prints one line of
// name=value figures and ends the program.
//
//   bench_startup_probe [--settle-ms N] [--timeout-ms N] -- program [args...]
//
// Needs DISPLAY with the Damage extension and a server with no other program
// opening windows, since the first top-level window mapped is taken as the
// program's.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "probe_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace probe;

std::optional<long> PeakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
}

struct Options {
    Millis settle = 1000;
    Millis timeout = 10000;
    char** command = nullptr;
};

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return options;
        }
        if ((arg == "--settle-ms" || arg == "--timeout-ms") && i + 1 < argc) {
            (arg == "--settle-ms" ? options.settle : options.timeout) = std::atof(argv[++i]);
            continue;
        }
        return std::nullopt;
    }
    return std::nullopt;
}



}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] -- program [args...]\n", argv[0]);
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return Fail("cannot-open-display");
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return Fail("no-damage-extension");
    // The server refuses Damage requests until the version is agreed.
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server watches before the program starts.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Millis start = Now();
    const pid_t pid = Start(options->command);
    if (pid < 0)
        return Fail("fork");

    // Each new top-level window gets a damage watch at once, before it can be
    // mapped, so its first drawing cannot slip by unseen.
    std::map<xcb_window_t, Millis> firstDamage;
    xcb_window_t window = XCB_WINDOW_NONE;
    Millis mapped = 0, firstDraw = 0, lastDraw = 0;
    std::optional<Millis> cpuAtDraw;
    int damageEvents = 0;

    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        const Millis now = Now();
        if (window == XCB_WINDOW_NONE && now - start > options->timeout) {
            Stop(pid);
            return Fail("no-window-mapped");
        }
        if (window != XCB_WINDOW_NONE && now - mapped >= options->settle)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);
            return Fail("program-ended");
        }
        const Millis until = window == XCB_WINDOW_NONE ? start + options->timeout : mapped + options->settle;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, std::max(1, int(std::min<Millis>(until - now, 50))));

        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(raw, &free);
            const Millis at = Now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(raw);
                if (create->parent == root && !create->override_redirect) {
                    xcb_damage_create(connection, xcb_generate_id(connection), create->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(connection);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(raw);
                if (window == XCB_WINDOW_NONE && map->event == root && !map->override_redirect) {
                    window = map->window;
                    mapped = at;
                    if (const auto found = firstDamage.find(window); found != firstDamage.end()) {
                        firstDraw = lastDraw = found->second;
                        cpuAtDraw = CpuTime(pid);
                    }
                }
            } else if (type == damageNotify) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
                firstDamage.try_emplace(notify->drawable, at);
                if (window != XCB_WINDOW_NONE && notify->drawable == window) {
                    ++damageEvents;
                    if (firstDraw == 0) {
                        firstDraw = at;
                        cpuAtDraw = CpuTime(pid);
                    }
                    lastDraw = at;
                }
            }
            // Errors (type 0) come from watches on windows already destroyed.
        }
        if (xcb_connection_has_error(connection)) {
            Stop(pid);
            return Fail("display-connection-lost");
        }
    }

    const std::optional<long> peak = PeakResidentKib(pid);
    Stop(pid);
    xcb_disconnect(connection);

    if (firstDraw == 0)
        return Fail("never-drawn");
    std::printf("map_ms=%.2f draw_ms=%.2f last_draw_ms=%.2f cpu_ms=%.2f peak_rss_kib=%ld damage_events=%d\n",
                mapped - start, firstDraw - start, lastDraw - start, cpuAtDraw.value_or(-1),
                peak.value_or(-1), damageEvents);
    return 0;
}
