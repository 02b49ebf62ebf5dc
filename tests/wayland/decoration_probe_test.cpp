// The platform the program takes before Qt starts, against a compositor of
// the test's own: a Wayland display with a socket in a runtime folder of its
// own, which offers the server-side decoration global or not.
#include "platform_choice.h"

#include <gtest/gtest.h>
#include <wayland-server-core.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

// Only the name and version matter to a client reading the registry.
const wl_interface DecorationManager = {"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};
const wl_interface SomethingElse = {"wl_something_else", 1, 0, nullptr, 0, nullptr};

void BindNothing(wl_client*, void*, std::uint32_t, std::uint32_t) {}

class Compositor {
public:
    explicit Compositor(bool offersDecorations)
        : m_Runtime(std::filesystem::temp_directory_path() / ("probe-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_Runtime);
        setenv("XDG_RUNTIME_DIR", m_Runtime.c_str(), 1);
        m_Display = wl_display_create();
        wl_global_create(m_Display, &SomethingElse, 1, nullptr, BindNothing);
        if (offersDecorations)
            wl_global_create(m_Display, &DecorationManager, 1, nullptr, BindNothing);
        m_Socket = wl_display_add_socket_auto(m_Display);
        setenv("WAYLAND_DISPLAY", m_Socket, 1);
        // Its own loop: wl_display_terminate() is lost if it comes before
        // wl_display_run() has started.
        m_Thread = std::thread([this] {
            while (!m_Stop) {
                wl_display_flush_clients(m_Display);
                wl_event_loop_dispatch(wl_display_get_event_loop(m_Display), 10);
            }
        });
    }
    ~Compositor()
    {
        m_Stop = true;
        m_Thread.join();
        wl_display_destroy(m_Display);
        std::filesystem::remove_all(m_Runtime);
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

private:
    std::filesystem::path m_Runtime;
    wl_display* m_Display = nullptr;
    const char* m_Socket = nullptr;
    std::atomic<bool> m_Stop = false;
    std::thread m_Thread;
};

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void SetOrUnset(const char* name, const char* value)
{
    if (value == nullptr)
        unsetenv(name);
    else
        setenv(name, value, 1);
}

}  // namespace

TEST(DecorationProbe, ReadsTheCompositorsGlobals)
{
    {
        const Compositor compositor(true);
        EXPECT_EQ(ProbeServerDecorations(), ServerDecorations::Offered);
    }
    {
        const Compositor compositor(false);
        EXPECT_EQ(ProbeServerDecorations(), ServerDecorations::NotOffered);
    }
    setenv("WAYLAND_DISPLAY", "no-such-socket", 1);
    EXPECT_EQ(ProbeServerDecorations(), ServerDecorations::NoCompositor);
}

// Which platform Qt is told to take, and that it is Qt's own choice again
// once Forget() has run.
TEST(PlatformChoice, GoesThroughXOnlyWhereTheCompositorDrawsNoFrames)
{
    struct Row {
        const char* What;
        bool OffersDecorations;
        const char* Display;
        const char* Platform;
        const char* Argument;
        const char* Chosen;
        const char* After;
    };
    const Row rows[] = {
        {"mutter or weston with Xwayland", false, ":1", nullptr, nullptr, "xcb;wayland", nullptr},
        {"KWin or wlroots draw the frame", true, ":1", nullptr, nullptr, nullptr, nullptr},
        {"no Xwayland", false, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"no Xwayland, DISPLAY empty", false, "", nullptr, nullptr, nullptr, nullptr},
        {"the user's QT_QPA_PLATFORM", false, ":1", "wayland", nullptr, "wayland", "wayland"},
        {"QT_QPA_PLATFORM empty is Qt's own choice", false, ":1", "", nullptr, "xcb;wayland", nullptr},
        {"the user's -platform", false, ":1", nullptr, "-platform", nullptr, nullptr},
        {"the user's --platform", false, ":1", nullptr, "--platform", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        const Compositor compositor(row.OffersDecorations);
        SetOrUnset("DISPLAY", row.Display);
        SetOrUnset("QT_QPA_PLATFORM", row.Platform);
        std::string program = "quillomar-bravelt", argument = row.Argument ? row.Argument : "-x", value = "wayland";
        char* argv[] = {program.data(), argument.data(), value.data(), nullptr};
        const PlatformChoice choice(3, argv);
        EXPECT_EQ(Variable("QT_QPA_PLATFORM"), row.Chosen ? std::optional<std::string>(row.Chosen) : std::nullopt);
        choice.Forget();
        EXPECT_EQ(Variable("QT_QPA_PLATFORM"), row.After ? std::optional<std::string>(row.After) : std::nullopt);
    }
}

TEST(PlatformChoice, LeavesAHandedOverConnectionToQt)
{
    const Compositor compositor(false);
    setenv("DISPLAY", ":1", 1);
    unsetenv("QT_QPA_PLATFORM");
    setenv("WAYLAND_SOCKET", "3", 1);
    std::string program = "quillomar-bravelt";
    char* argv[] = {program.data(), nullptr};
    const PlatformChoice choice(1, argv);
    EXPECT_EQ(Variable("QT_QPA_PLATFORM"), std::nullopt);
    EXPECT_EQ(Variable("WAYLAND_SOCKET"), "3");
    unsetenv("WAYLAND_SOCKET");
}
