// The platform the program takes before Qt starts, against a compositor of
// the test's own: a Wayland display with a socket in a runtime folder of its
// own, which offers the server-side decoration global or not, hangs up, or
// never answers.
#include "platform_choice.h"

#include <QString>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server-core.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Only the name and version matter to a client reading the registry.
const wl_interface DecorationManager = {"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};
const wl_interface SomethingElse = {"wl_something_else", 1, 0, nullptr, 0, nullptr};

// Creates no resource for the client, so the two globals can be listed in the registry but not
// used.
void BindNothing(wl_client*, void*, std::uint32_t, std::uint32_t) {}

enum class Kind : std::uint8_t {
    DrawsFrames,      // offers the server-side decoration global
    DrawsNoFrames,    // offers other globals only
    HangsUp,          // closes each connection it takes
    NeverAnswers,     // a hung compositor: its socket takes the connection, nothing reads it
};

// A runtime folder of its own, with the compositor's socket in it.
class Runtime {
public:
    Runtime() : m_Path(std::filesystem::temp_directory_path() / ("probe-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_Path);
        setenv("XDG_RUNTIME_DIR", m_Path.c_str(), 1);
    }
    ~Runtime() { std::filesystem::remove_all(m_Path); }
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

class Compositor {
public:
    explicit Compositor(Kind kind)
    {
        if (kind == Kind::NeverAnswers) {
            Listen();
            return;
        }
        m_Display = wl_display_create();
        wl_global_create(m_Display, &SomethingElse, 1, nullptr, BindNothing);
        if (kind == Kind::DrawsFrames)
            wl_global_create(m_Display, &DecorationManager, 1, nullptr, BindNothing);
        if (kind == Kind::HangsUp) {
            m_HangUp.notify = HangUp;
            wl_display_add_client_created_listener(m_Display, &m_HangUp);
        }
        setenv("WAYLAND_DISPLAY", wl_display_add_socket_auto(m_Display), 1);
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
        if (m_Display != nullptr) {
            m_Stop = true;
            m_Thread.join();
            wl_display_destroy(m_Display);
        }
        if (m_Listening >= 0)
            close(m_Listening);
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

private:
    // Once the client's first requests may have come in, in the loop after
    // the one that took the connection.
    static void HangUp(wl_listener*, void* client)
    {
        wl_event_loop_add_idle(wl_display_get_event_loop(wl_client_get_display(static_cast<wl_client*>(client))),
                               [](void* client) { wl_client_destroy(static_cast<wl_client*>(client)); }, client);
    }

    // The kernel completes a connection to a listening socket by itself.
    void Listen()
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const std::string path = (m_Runtime.Path() / "hung").string();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        m_Listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(bind(m_Listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(m_Listening, 8), 0);
        setenv("WAYLAND_DISPLAY", "hung", 1);
    }

    const Runtime m_Runtime;
    wl_display* m_Display = nullptr;
    wl_listener m_HangUp = {};
    int m_Listening = -1;
    std::atomic<bool> m_Stop = false;
    std::thread m_Thread;
};

// Keeps an unset variable (nullopt) apart from an empty one, which the rows below rely on.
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

constexpr std::chrono::milliseconds Deadline{50};

}  // namespace

TEST(DecorationProbe, ReadsTheCompositorsGlobals)
{
    struct Row {
        const char* What;
        Kind Compositor;
        ServerDecorations Learnt;
    };
    const Row rows[] = {
        {"draws frames", Kind::DrawsFrames, ServerDecorations::Offered},
        {"draws none", Kind::DrawsNoFrames, ServerDecorations::NotOffered},
        {"hangs up", Kind::HangsUp, ServerDecorations::NoCompositor},
        {"never answers", Kind::NeverAnswers, ServerDecorations::NoAnswer},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        const Compositor compositor(row.Compositor);
        EXPECT_EQ(ProbeServerDecorations(Deadline), row.Learnt);
    }
    const Runtime runtime;
    setenv("WAYLAND_DISPLAY", "no-such-socket", 1);
    EXPECT_EQ(ProbeServerDecorations(Deadline), ServerDecorations::NoCompositor);
}

// Which platform Qt is told to take, and that it is Qt's own choice again
// once Forget() has run.
TEST(PlatformChoice, GoesThroughXOnlyWhereTheCompositorDrawsNoFramesOrHangs)
{
    struct Row {
        const char* What;
        Kind Compositor;
        const char* Display;
        const char* Platform;
        const char* Argument;
        const char* Chosen;
        const char* After;
    };
    const Row rows[] = {
        {"mutter or weston with Xwayland", Kind::DrawsNoFrames, ":1", nullptr, nullptr, "xcb;wayland", nullptr},
        {"KWin or wlroots draw the frame", Kind::DrawsFrames, ":1", nullptr, nullptr, nullptr, nullptr},
        {"a compositor that hangs up", Kind::HangsUp, ":1", nullptr, nullptr, nullptr, nullptr},
        // Only X can serve: Qt's Wayland plugin would wait forever.
        {"a hung compositor", Kind::NeverAnswers, ":1", nullptr, nullptr, "xcb", nullptr},
        {"no Xwayland", Kind::DrawsNoFrames, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"no Xwayland, DISPLAY empty", Kind::DrawsNoFrames, "", nullptr, nullptr, nullptr, nullptr},
        {"the user's QT_QPA_PLATFORM", Kind::DrawsNoFrames, ":1", "wayland", nullptr, "wayland", "wayland"},
        {"QT_QPA_PLATFORM empty is Qt's own choice", Kind::DrawsNoFrames, ":1", "", nullptr, "xcb;wayland",
         nullptr},
        {"the user's -platform", Kind::DrawsNoFrames, ":1", nullptr, "-platform", nullptr, nullptr},
        {"the user's --platform", Kind::DrawsNoFrames, ":1", nullptr, "--platform", nullptr, nullptr},
        {"the user's platform, even with a hung compositor", Kind::NeverAnswers, ":1", "wayland", nullptr,
         "wayland", "wayland"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        const Compositor compositor(row.Compositor);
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

// Qt's Wayland plugin would wait for it forever, and print nothing.
TEST(PlatformChoice, EndsWithOneLineWhereAHungCompositorIsAllThereIs)
{
    const Compositor compositor(Kind::NeverAnswers);
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    std::string program = "quillomar-bravelt";
    char* argv[] = {program.data(), nullptr};
    EXPECT_EXIT(PlatformChoice(1, argv), testing::ExitedWithCode(1),
                "^[a-z_-]+: the Wayland compositor took the connection but did not answer within [0-9]+ ms, "
                "and there is no X server to go to: [^\n]*\n$");
}

// For a user's bug report, without the application object that reads the
// logging rules' files: the environment's rules hold all the same.
TEST(PlatformChoice, NamesItsChoiceInTheLog)
{
    static std::vector<std::string> logged;
    setenv("QT_LOGGING_RULES", "calculator.platform.debug=true", 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (std::string_view(context.category) == "calculator.platform")
            logged.push_back(text.toStdString());
    });
    const Compositor compositor(Kind::NeverAnswers);
    setenv("DISPLAY", ":1", 1);
    unsetenv("QT_QPA_PLATFORM");
    std::string program = "quillomar-bravelt";
    char* argv[] = {program.data(), nullptr};
    const PlatformChoice choice(1, argv);
    qInstallMessageHandler(nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().rfind("platform xcb: the Wayland compositor did not answer", 0), 0) << logged.back();
}
TEST(PlatformChoice, LeavesAHandedOverConnectionToQt)
{
    const Compositor compositor(Kind::DrawsNoFrames);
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
