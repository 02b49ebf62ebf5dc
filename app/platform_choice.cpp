#include "platform_choice.h"

#include <QGuiApplication>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

Q_LOGGING_CATEGORY(PlatformLog, "calculator.platform", QtWarningMsg)

namespace {

// What the probe's one look at the globals learns.
struct Globals {
    bool Offered = false;
    std::vector<wl_output*>* Outputs = nullptr;
    std::vector<OutputScale>* Scales = nullptr;
};

void NoteScale(void* output, wl_output*, std::int32_t factor)
{
    static_cast<OutputScale*>(output)->Scale = factor;
}

void NoteMode(void* output, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t)
{
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        static_cast<OutputScale*>(output)->Width = width;
        static_cast<OutputScale*>(output)->Height = height;
    }
}

void IgnoreGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    const char*, const char*, std::int32_t)
{
}
void IgnoreDone(void*, wl_output*) {}

// Bound at version 2, the first with the scale, so no later event comes.
constexpr std::uint32_t OutputVersion = 2;
constexpr wl_output_listener OutputListener = {IgnoreGeometry, NoteMode, IgnoreDone, NoteScale, nullptr, nullptr};

void NoteGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        globals.Offered = true;
    if (globals.Outputs != nullptr && std::strcmp(interface, wl_output_interface.name) == 0
        && version >= OutputVersion) {
        auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, OutputVersion));
        globals.Scales->push_back({});
        globals.Outputs->push_back(output);
    }
}

void IgnoreGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener RegistryListener = {NoteGlobal, IgnoreGlobalRemoved};

void NoteDone(void* done, wl_callback*, std::uint32_t)
{
    *static_cast<bool*>(done) = true;
}

constexpr wl_callback_listener DoneListener = {NoteDone};

enum class Answer : std::uint8_t { Done, HungUp, Late };

// wl_display_roundtrip(), but with a deadline.
Answer Roundtrip(wl_display* display, std::chrono::steady_clock::time_point deadline)
{
    bool done = false;
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &DoneListener, &done);
    Answer answer = Answer::HungUp;
    while (wl_display_flush(display) >= 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable = {wl_display_get_fd(display), POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            answer = Answer::Late;
        // With something to read, or the connection closed, this does not
        // block: it reads, or fails.
        if (ready <= 0 || wl_display_dispatch(display) < 0)
            break;
        if (done) {
            answer = Answer::Done;
            break;
        }
    }
    wl_callback_destroy(sync);
    return answer;
}

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt reads the option with one dash or two, its value in the next argument.
bool PlatformArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

// A scale the user chose, or chose to have none, wins.
bool UserScale()
{
    return Set("QT_SCALE_FACTOR") || Set("QT_SCREEN_SCALE_FACTORS") || std::getenv("QT_ENABLE_HIGHDPI_SCALING") != nullptr;
}

// The outputs' scales as QT_SCREEN_SCALE_FACTORS lists them, one a screen in
// order, which Xwayland keeps; empty where every one is 1, and Qt is left
// to the X server's DPI.
std::string ScreenScaleFactors(const std::vector<OutputScale>& outputs)
{
    std::string factors;
    bool scaled = false;
    for (const OutputScale& output : outputs) {
        std::array<char, 16> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), output.Scale);
        if (!factors.empty())
            factors += ';';
        factors.append(digits.data(), written.ptr);
        scaled = scaled || output.Scale > 1;
    }
    return scaled ? factors : std::string();
}

// Whether an X client's pixels are the outputs' own: mutter lays Xwayland's
// screen out in the outputs' pixels, and an X client must scale itself;
// weston, and mutter with scaled framebuffers, lay it out in the
// compositor's logical pixels (an output's pixels over its scale) and
// enlarge every X window themselves, where a window scaled by Qt as well
// would be twice too large again. The X screen then is smaller than a scaled
// output's own pixels.
bool XPixelsAreOutputPixels(const std::vector<OutputScale>& outputs)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool own = false;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        own = screen != nullptr;
        for (const OutputScale& output : outputs) {
            if (own && output.Scale > 1)
                own = screen->width_in_pixels >= output.Width && screen->height_in_pixels >= output.Height;
        }
    }
    xcb_disconnect(connection);
    return own;
}

// A compositor answers within a millisecond on an idle machine; a busy one
// has been seen to take more than 50 ms to answer a program started beside a
// just-started mutter, which then opened unscaled. This is enough for that,
// and still short beside the wait a hung compositor would otherwise cause.
constexpr std::chrono::milliseconds Deadline{250};
// Where there is no X server to go to, a compositor merely slow to answer
// is still the only one that can show the window.
constexpr std::chrono::milliseconds DeadlineWithoutX{2000};

enum class Way : std::uint8_t { Qt, X, XThenWayland };

struct Decision {
    Way Platform;
    const char* Why;
    // Each Wayland output's scale, where the compositor was asked.
    std::vector<OutputScale> Scales = {};
};

Decision Decide(int argc, char** argv)
{
    if (Set("QT_QPA_PLATFORM"))
        return {Way::Qt, "QT_QPA_PLATFORM is set"};
    if (PlatformArgument(argc, argv))
        return {Way::Qt, "-platform was given"};
    // A connection handed over once: a probe would take it from Qt.
    if (Set("WAYLAND_SOCKET"))
        return {Way::Qt, "WAYLAND_SOCKET hands over a Wayland connection"};
    const bool x = Set("DISPLAY");
    std::vector<OutputScale> scales;
    switch (ProbeServerDecorations(x ? Deadline : DeadlineWithoutX, &scales)) {
    case ServerDecorations::NoCompositor:
        return {Way::Qt, "no Wayland compositor to connect to"};
    case ServerDecorations::Offered:
        return {Way::Qt, "the Wayland compositor draws window frames"};
    case ServerDecorations::NotOffered:
        if (!x)
            return {Way::Qt, "the Wayland compositor draws no window frames, but DISPLAY names no X server"};
        // A window blurred for a low-vision user is worse than a maximize
        // button in Qt's own title bar, which the window survives.
        if (!ScreenScaleFactors(scales).empty() && !XPixelsAreOutputPixels(scales))
            return {Way::Qt, "the Wayland compositor draws no window frames, but would enlarge an X window to its "
                             "scale, blurred"};
        // Wayland stays the way out where the X server does not answer.
        return {Way::XThenWayland, "the Wayland compositor draws no window frames, and DISPLAY names an X server",
                std::move(scales)};
    case ServerDecorations::NoAnswer:
        break;
    }
    if (!x) {
        // Said whatever the logging rules: Qt has not started, and this is
        // why the window never comes.
        std::fprintf(stderr,
                     "%s: the Wayland compositor took the connection but did not answer within %lld ms, and there "
                     "is no X server to go to: restart the compositor, or set DISPLAY to an X server that is "
                     "running\n",
                     program_invocation_short_name, static_cast<long long>(DeadlineWithoutX.count()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    // X alone: where it failed too, Qt's Wayland plugin would wait for the
    // compositor forever.
    return {Way::X, "the Wayland compositor did not answer in time, and DISPLAY names an X server"};
}

}  // namespace

ServerDecorations ProbeServerDecorations(std::chrono::milliseconds deadline, std::vector<OutputScale>* scales)
{
    const auto start = std::chrono::steady_clock::now();
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return ServerDecorations::NoCompositor;
    std::vector<wl_output*> outputs;
    std::vector<OutputScale> found;
    Globals globals;
    if (scales != nullptr) {
        globals.Outputs = &outputs;
        globals.Scales = &found;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    Answer answer = Roundtrip(display, start + deadline);
    // The listeners are added before the next round trip, which brings each
    // output's description; the vector no longer moves by then.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        wl_output_add_listener(outputs[i], &OutputListener, &found[i]);
    if (answer == Answer::Done && !outputs.empty())
        answer = Roundtrip(display, start + deadline);
    for (wl_output* output : outputs)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    qCDebug(PlatformLog, "the Wayland compositor %s after %.2f ms",
            answer == Answer::Done ? "answered" : answer == Answer::HungUp ? "hung up" : "had not answered",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    switch (answer) {
    case Answer::HungUp:
        return ServerDecorations::NoCompositor;
    case Answer::Late:
        return ServerDecorations::NoAnswer;
    case Answer::Done:
        break;
    }
    if (scales != nullptr)
        *scales = std::move(found);
    return globals.Offered ? ServerDecorations::Offered : ServerDecorations::NotOffered;
}

// Logged as it is made: where Qt then cannot start, the program ends before
// Forget(), and the line is what a bug report needs most.
PlatformChoice::PlatformChoice(int argc, char** argv)
{
    const auto [platform, why, scales] = Decide(argc, argv);
    const char* names = platform == Way::X ? "xcb" : platform == Way::XThenWayland ? "xcb;wayland" : nullptr;
    m_Chosen = names != nullptr && setenv("QT_QPA_PLATFORM", names, 1) == 0;
    qCDebug(PlatformLog, "platform %s: %s", m_Chosen ? names : "left to Qt", why);
    // Through Xwayland, the compositor's scale reaches an X client only by
    // the X settings service, which GNOME starts after Xwayland, and so often
    // after the first X client. The compositor knows it from the start. Qt
    // takes a screen's factor from this over the X server's DPI, so a DPI
    // published as well is not counted twice.
    if (const std::string factors = ScreenScaleFactors(scales); m_Chosen && !factors.empty() && !UserScale()) {
        m_ScaleChosen = setenv("QT_SCREEN_SCALE_FACTORS", factors.c_str(), 1) == 0;
        qCDebug(PlatformLog, "screen scales %s, the Wayland outputs'", factors.c_str());
    }
}

void PlatformChoice::Forget() const
{
    if (m_Chosen)
        unsetenv("QT_QPA_PLATFORM");
    if (m_ScaleChosen)
        unsetenv("QT_SCREEN_SCALE_FACTORS");
    qCDebug(PlatformLog) << "Qt opened platform" << QGuiApplication::platformName();
}
