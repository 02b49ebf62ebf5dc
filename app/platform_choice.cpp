#include "platform_choice.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

Q_LOGGING_CATEGORY(PlatformLog, "calculator.platform", QtWarningMsg)

namespace {

void NoteGlobal(void* offered, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(offered) = true;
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

// Enough for a compositor on a busy machine, which answers within a
// millisecond on an idle one, and well inside the time the program takes to
// start.
constexpr std::chrono::milliseconds Deadline{50};
// Where there is no X server to go to, a compositor merely slow to answer
// is still the only one that can show the window.
constexpr std::chrono::milliseconds DeadlineWithoutX{2000};

enum class Way : std::uint8_t { Qt, X, XThenWayland };

struct Decision {
    Way Platform;
    const char* Why;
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
    switch (ProbeServerDecorations(x ? Deadline : DeadlineWithoutX)) {
    case ServerDecorations::NoCompositor:
        return {Way::Qt, "no Wayland compositor to connect to"};
    case ServerDecorations::Offered:
        return {Way::Qt, "the Wayland compositor draws window frames"};
    case ServerDecorations::NotOffered:
        if (!x)
            return {Way::Qt, "the Wayland compositor draws no window frames, but DISPLAY names no X server"};
        // Wayland stays the way out where the X server does not answer.
        return {Way::XThenWayland, "the Wayland compositor draws no window frames, and DISPLAY names an X server"};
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
    return {Way::X, "the Wayland compositor did not answer in time, and DISPLAY names an X server"};
}

}  // namespace

ServerDecorations ProbeServerDecorations(std::chrono::milliseconds deadline)
{
    const auto start = std::chrono::steady_clock::now();
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return ServerDecorations::NoCompositor;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &offered);
    const Answer answer = Roundtrip(display, start + deadline);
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
    return offered ? ServerDecorations::Offered : ServerDecorations::NotOffered;
}

// Logged as it is made: where Qt then cannot start, the program ends before
// Forget(), and the line is what a bug report needs most.
PlatformChoice::PlatformChoice(int argc, char** argv)
{
    const auto [platform, why] = Decide(argc, argv);
    const char* names = platform == Way::X ? "xcb" : platform == Way::XThenWayland ? "xcb;wayland" : nullptr;
    m_Chosen = names != nullptr && setenv("QT_QPA_PLATFORM", names, 1) == 0;
    qCDebug(PlatformLog, "platform %s: %s", m_Chosen ? names : "left to Qt", why);
}

void PlatformChoice::Forget() const
{
    if (m_Chosen)
        unsetenv("QT_QPA_PLATFORM");
    qCDebug(PlatformLog) << "Qt opened platform" << QGuiApplication::platformName();
}
