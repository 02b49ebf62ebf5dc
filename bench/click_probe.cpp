// Starts one program, waits for its window, and clicks one of its keys with
// the X server's own input (XTest) again and again. For every click it times,
// with the Damage extension, how long after the button's release the key and
// the readout are drawn again, and how much CPU the program used for the
// press and the release. Prints one line of name=value figures a click and
// ends the program.
//
//   bench_click_probe --key X,Y [--key X,Y ...] --readout X,Y,W,H
//                     [--reset-key X,Y --reset-every N] [--warm-up N] [--clicks N]
//                     [--timeout-ms N] -- program [args...]
//
// Places are in the program's window, in pixels. The keys are clicked in
// turn, so that even the cut end of a long readout changes at every click
// (a readout of ones looks the same with one more). A reset key, for a program
// whose readout stops changing once full, is clicked untimed every N clicks.
// Needs DISPLAY with the Damage and XTEST extensions and a server with no
// other program opening windows.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "probe_process.h"

#include <algorithm>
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
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace probe;

struct Point {
    int x = 0, y = 0;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Meets(const Rect& other) const
    {
        return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
    }
};

struct Options {
    std::vector<Point> keys;
    Rect readout;
    std::optional<Point> resetKey;
    int resetEvery = 0;
    int warmUp = 10;
    int clicks = 50;
    Millis timeout = 20000;
    char** command = nullptr;
};

bool ParseInts(const char* text, std::vector<int>& out, std::size_t count)
{
    out.clear();
    for (const char* p = text; *p;) {
        char* end = nullptr;
        out.push_back(int(std::strtol(p, &end, 10)));
        if (end == p)
            return false;
        p = *end == ',' ? end + 1 : end;
        if (*end && *end != ',')
            return false;
    }
    return out.size() == count;
}

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    bool haveReadout = false;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return !options.keys.empty() && haveReadout ? std::optional(options) : std::nullopt;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const char* value = argv[++i];
        if (arg == "--key" && ParseInts(value, numbers, 2)) {
            options.keys.push_back({numbers[0], numbers[1]});
        } else if (arg == "--reset-key" && ParseInts(value, numbers, 2)) {
            options.resetKey = Point{numbers[0], numbers[1]};
        } else if (arg == "--readout" && ParseInts(value, numbers, 4)) {
            options.readout = {numbers[0], numbers[1], numbers[2], numbers[3]};
            haveReadout = true;
        } else if (arg == "--reset-every") {
            options.resetEvery = std::atoi(value);
        } else if (arg == "--warm-up") {
            options.warmUp = std::atoi(value);
        } else if (arg == "--clicks") {
            options.clicks = std::atoi(value);
        } else if (arg == "--timeout-ms") {
            options.timeout = std::atof(value);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}


struct Drawn {
    Millis at;
    Rect area;  // in the program's window
};

class Display {
public:
    explicit Display(xcb_connection_t* connection) : m_Connection(connection)
    {
        m_Root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        m_DamageNotify = xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    }

    xcb_window_t Root() const { return m_Root; }

    // Watches the window and every window inside it: a toolkit that gives
    // each key a window of its own draws the readout in one of them.
    void Watch(xcb_window_t top)
    {
        m_Top = top;
        std::vector<xcb_window_t> pending{top};
        while (!pending.empty()) {
            const xcb_window_t window = pending.back();
            pending.pop_back();
            auto* place = xcb_translate_coordinates_reply(
                m_Connection, xcb_translate_coordinates(m_Connection, window, top, 0, 0), nullptr);
            if (place) {
                m_Offset[window] = {place->dst_x, place->dst_y};
                free(place);
            }
            xcb_damage_create(m_Connection, xcb_generate_id(m_Connection), window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            if (auto* tree = xcb_query_tree_reply(m_Connection, xcb_query_tree(m_Connection, window), nullptr)) {
                const xcb_window_t* children = xcb_query_tree_children(tree);
                pending.insert(pending.end(), children, children + xcb_query_tree_children_length(tree));
                free(tree);
            }
        }
        RoundTrip();
    }

    void RoundTrip() { free(xcb_get_input_focus_reply(m_Connection, xcb_get_input_focus(m_Connection), nullptr)); }

    Point ToRoot(Point inWindow) const
    {
        Point root = inWindow;
        if (auto* place = xcb_translate_coordinates_reply(
                m_Connection, xcb_translate_coordinates(m_Connection, m_Top, m_Root, 0, 0), nullptr)) {
            root.x += place->dst_x;
            root.y += place->dst_y;
            free(place);
        }
        return root;
    }

    void Move(Point root)
    {
        xcb_test_fake_input(m_Connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_Root, std::int16_t(root.x),
                            std::int16_t(root.y), 0);
        xcb_flush(m_Connection);
    }

    void Button(bool press)
    {
        xcb_test_fake_input(m_Connection, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME,
                            XCB_WINDOW_NONE, 0, 0, 0);
        xcb_flush(m_Connection);
    }

    // Collects drawing until `until`, or until `enough` says so.
    template <typename Enough>
    void Collect(Millis until, std::vector<Drawn>& drawn, Enough enough)
    {
        const int fd = xcb_get_file_descriptor(m_Connection);
        for (;;) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(m_Connection)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(raw, &free);
                if ((event->response_type & 0x7f) != m_DamageNotify)
                    continue;
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
                const Point offset = m_Offset[notify->drawable];
                drawn.push_back({Now(), {notify->area.x + offset.x, notify->area.y + offset.y, notify->area.width,
                                         notify->area.height}});
            }
            if (enough(drawn))
                return;
            const Millis now = Now();
            if (now >= until || xcb_connection_has_error(m_Connection))
                return;
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, std::max(1, int(until - now)));
        }
    }

    // Waits until nothing has been drawn for `quiet` milliseconds.
    void Settle(Millis quiet, Millis longest)
    {
        const Millis deadline = Now() + longest;
        std::vector<Drawn> drawn;
        Millis last = Now();
        while (Now() < deadline) {
            const std::size_t before = drawn.size();
            Collect(std::min(deadline, last + quiet), drawn, [&](const std::vector<Drawn>& d) { return d.size() > before; });
            if (drawn.size() == before)
                return;
            last = drawn.back().at;
        }
    }

private:
    xcb_connection_t* m_Connection;
    xcb_window_t m_Root{};
    xcb_window_t m_Top{};
    std::uint8_t m_DamageNotify{};
    std::map<xcb_window_t, Point> m_Offset;
};


// Long enough for any program here to have drawn a click, short enough to
// keep a run of hundreds of clicks brief.
constexpr Millis Quiet = 15;

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s --key X,Y [--key X,Y ...] --readout X,Y,W,H [--reset-key X,Y --reset-every N] [--warm-up N]"
                     " [--clicks N] [--timeout-ms N] -- program [args...]\n",
                     argv[0]);
        return 2;
    }

    // A line a click as it happens, for whoever follows the run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return Fail("cannot-open-display");
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    for (xcb_extension_t* extension : {&xcb_damage_id, &xcb_test_id}) {
        const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, extension);
        if (!present || !present->present)
            return Fail(extension == &xcb_damage_id ? "no-damage-extension" : "no-xtest-extension");
    }
    // The server refuses Damage requests until the version is agreed.
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    Display display(connection);

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, display.Root(), XCB_CW_EVENT_MASK, &mask);
    display.RoundTrip();

    const pid_t pid = Start(options->command);
    if (pid < 0)
        return Fail("fork");

    xcb_window_t window = XCB_WINDOW_NONE;
    const Millis start = Now();
    while (window == XCB_WINDOW_NONE) {
        if (Now() - start > options->timeout) {
            Stop(pid);
            return Fail("no-window-mapped");
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Fail("program-ended");
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&wait, 1, 50);
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(raw, &free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(raw);
            if (map->event == display.Root() && !map->override_redirect)
                window = map->window;
        }
    }
    display.Watch(window);
    // The first frame, the icon that follows it and any late start-up work.
    display.Settle(200, 5000);

    const auto resetIfDue = [&](int done) {
        if (!options->resetKey || options->resetEvery <= 0 || done % options->resetEvery != 0)
            return;
        display.Move(display.ToRoot(*options->resetKey));
        display.Button(true);
        display.Button(false);
        display.Settle(Quiet * 2, 2000);
    };

    int failures = 0;
    for (int i = 0; i < options->warmUp + options->clicks; ++i) {
        resetIfDue(i);
        const Point& inWindow = options->keys[std::size_t(i) % options->keys.size()];
        const Rect keyRect{inWindow.x - 1, inWindow.y - 1, 2, 2};
        // Moving onto a key redraws it hovered; that is over before the press.
        display.Move(display.ToRoot(inWindow));
        display.Settle(Quiet, 2000);
        const std::optional<Millis> cpuBefore = CpuTime(pid);
        display.Button(true);
        display.Settle(Quiet, 2000);

        std::vector<Drawn> drawn;
        const Millis released = Now();
        display.Button(false);
        const auto readoutDrawn = [&](const std::vector<Drawn>& d) {
            return std::ranges::any_of(d, [&](const Drawn& each) { return each.area.Meets(options->readout); });
        };
        display.Collect(released + 2000, drawn, readoutDrawn);
        const bool sawReadout = readoutDrawn(drawn);
        display.Collect(Now() + Quiet, drawn, [](const std::vector<Drawn>&) { return false; });
        display.Settle(Quiet, 2000);
        const std::optional<Millis> cpuAfter = CpuTime(pid);

        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Fail("program-ended");
        if (i < options->warmUp)
            continue;
        if (!sawReadout) {
            ++failures;
            continue;
        }
        Millis readoutAt = 0, keyAt = 0;
        // Flushes: drawings more than 50 µs apart. The rectangles of one
        // flush reach the server as one burst of requests and are drawn
        // within a few tens of microseconds of each other.
        int flushes = 0;
        Millis previous = -1;
        for (const Drawn& each : drawn) {
            if (readoutAt == 0 && each.area.Meets(options->readout))
                readoutAt = each.at;
            if (keyAt == 0 && each.area.Meets(keyRect))
                keyAt = each.at;
            if (previous < 0 || each.at - previous > 0.05)
                ++flushes;
            previous = each.at;
        }
        std::printf("readout_ms=%.3f key_ms=%.3f cpu_ms=%.3f flushes=%d damage_events=%zu\n", readoutAt - released,
                    keyAt > 0 ? keyAt - released : -1.0, cpuBefore && cpuAfter ? *cpuAfter - *cpuBefore : -1.0,
                    flushes, drawn.size());
    }
    Stop(pid);
    xcb_disconnect(connection);
    if (failures > 0)
        std::printf("missed=%d\n", failures);
    return 0;
}
