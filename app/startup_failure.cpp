#include "startup_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace {

constexpr const char* ProgramName = "quillomar-bravelt";

bool IsX(const QString& plugin)
{
    return plugin == QLatin1String("xcb");
}

bool IsWayland(const QString& plugin)
{
    return plugin.startsWith(QLatin1String("wayland"));
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString OneOf(QStringList plugins)
{
    plugins.sort();
    return plugins.join(QLatin1String(", "));
}

QString DisplayFailure(const PlatformRequest& request, const QStringList& tried)
{
    // With no plugin asked for, Qt tries X and, in a Wayland session or
    // where WAYLAND_DISPLAY is set, Wayland first.
    const bool chosen = !tried.isEmpty();
    const bool triedX = !chosen || std::any_of(tried.begin(), tried.end(), IsX);
    const bool triedWayland = chosen ? std::any_of(tried.begin(), tried.end(), IsWayland)
                                     : !request.WaylandDisplay.isEmpty() || request.WaylandSession;

    QStringList displays;
    QStringList variables;
    if (triedX) {
        if (!request.Display.isEmpty())
            displays << QStringLiteral("the X display %1").arg(Quoted(request.Display));
        variables << QStringLiteral("DISPLAY");
    }
    if (triedWayland) {
        // The Wayland plugin falls back to the socket wayland-0.
        if (!request.WaylandDisplay.isEmpty())
            displays << QStringLiteral("the Wayland display %1").arg(Quoted(request.WaylandDisplay));
        else if (chosen && !triedX)
            displays << QStringLiteral("the Wayland display \"wayland-0\"");
    }
    // Setting WAYLAND_DISPLAY helps whenever Qt chooses, since it then tries
    // Wayland first.
    if (triedWayland || !chosen)
        variables << QStringLiteral("WAYLAND_DISPLAY");

    if (displays.isEmpty())
        return QStringLiteral("cannot open a display: set %1").arg(variables.join(QLatin1String(" or ")));
    return QStringLiteral("cannot open %1: set %2 to a display that is running")
        .arg(displays.join(QLatin1String(" or ")), variables.join(QLatin1String(" or ")));
}

}  // namespace

QStringList TriedPlugins(const PlatformRequest& request)
{
    QStringList tried;
    if (request.Requested.isEmpty()) {
        if (!request.WaylandDisplay.isEmpty() || request.WaylandSession)
            tried << QStringLiteral("wayland");
        tried << QStringLiteral("xcb");
    } else {
        for (const QString& plugin : request.Requested) {
            if (request.Available.contains(plugin))
                tried << plugin;
        }
    }
    return tried;
}

QString PlatformFailureText(const PlatformRequest& request)
{
    QStringList found;
    for (const QString& plugin : request.Requested) {
        if (request.Available.contains(plugin))
            found << plugin;
    }
    // Where no plugin that Qt tried could even be loaded, the display was
    // never asked, and setting it would not help.
    QStringList tried;
    for (const QString& plugin : TriedPlugins(request)) {
        if (request.Available.contains(plugin))
            tried << plugin;
    }
    if (!tried.isEmpty() && std::all_of(tried.begin(), tried.end(), [&](const QString& p) {
            return request.Unloadable.contains(p);
        })) {
        const QString reason = request.Unloadable.value(tried.front()).simplified();
        QStringList others = request.Available;
        others.removeIf([&](const QString& p) { return request.Unloadable.contains(p); });
        return QStringLiteral("the Qt platform plugin %1 is installed but does not load (%2): "
                              "install what it needs, or set QT_QPA_PLATFORM to another of %3")
            .arg(Quoted(tried.front()), reason, OneOf(others));
    }
    if (request.Available.isEmpty())
        return QStringLiteral("no Qt platform plugin is installed: install the one for your display (xcb or wayland)");
    if (!request.Requested.isEmpty() && found.isEmpty()) {
        QStringList asked = request.Requested;
        for (QString& plugin : asked)
            plugin = Quoted(plugin);
        return QStringLiteral("no Qt platform plugin %1: set QT_QPA_PLATFORM to one of %2, or unset it")
            .arg(asked.join(QLatin1String(" or ")), OneOf(request.Available));
    }
    if (std::all_of(found.begin(), found.end(), [](const QString& p) { return IsX(p) || IsWayland(p); }))
        return DisplayFailure(request, found);
    return QStringLiteral("the Qt platform plugin %1 cannot start here: set QT_QPA_PLATFORM to another of %2, "
                          "or unset it")
        .arg(Quoted(found.join(QLatin1String(";"))), OneOf(request.Available));
}

namespace {

struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

struct GuardState {
    std::mutex Lock;
    QtMessageHandler Previous = nullptr;
    std::vector<HeldMessage> Held;
    QStringList Requested;
};

GuardState& State()
{
    static GuardState state;
    return state;
}

// The platform plugins Qt can find, by key, each with its files: Qt tries
// the folder in QT_QPA_PLATFORM_PLUGIN_PATH first and its own after.
QMap<QString, QStringList> PlatformPlugins()
{
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString& folder : folders)
        folder += QLatin1String("/platforms");
    const QString ownFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!ownFolder.isEmpty())
        folders.prepend(ownFolder);

    QMap<QString, QStringList> keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            // Reads the plugin's metadata from the file without loading it.
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QLatin1String("IID")).toString().contains(QLatin1String("QPlatformIntegrationFactoryInterface")))
                continue;
            for (const QJsonValue key : meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
                keys[key.toString().toLower()] << dir.filePath(file);
        }
    }
    return keys;
}

[[noreturn]] void Fail(const QString& text)
{
    // Plain output, no format: fortification has nothing to check in it, so
    // the program needs no fortified libc calls in builds without them.
    const QByteArray line = ProgramName + (": " + text.toLocal8Bit()) + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Not abort: nothing is wrong with the program, and a core file would
    // only be litter.
    std::_Exit(1);
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        const std::lock_guard lock(State().Lock);
        State().Held.push_back({type, QByteArray(context.category), message});
        return;
    }
    // Qt names the platform only once a plugin has started, so a fatal
    // message before that is its giving up on the platform. Its wording is
    // Qt's and may change; what the user needs follows from the environment.
    if (QGuiApplication::platformName().isEmpty()) {
        PlatformRequest request;
        request.Requested = State().Requested;
        const QMap<QString, QStringList> plugins = PlatformPlugins();
        request.Available = plugins.keys();
        request.Display = qEnvironmentVariable("DISPLAY");
        request.WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
        request.WaylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
        for (const QString& plugin : TriedPlugins(request)) {
            QString reason;
            for (const QString& file : plugins.value(plugin)) {
                // The loader itself, as Qt's plugin loader keeps no reason
                // from Qt's own attempt. Qt has loaded the ones that work
                // already, so this costs little.
                if (void* library = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY)) {
                    dlclose(library);
                    reason.clear();
                    break;
                }
                if (reason.isEmpty())
                    reason = QString::fromLocal8Bit(dlerror());
            }
            if (!reason.isEmpty())
                request.Unloadable.insert(plugin, reason);
        }
        Fail(PlatformFailureText(request));
    }
    Fail(QStringLiteral("cannot start: %1").arg(message.section(QLatin1Char('\n'), 0, 0)));
}

QStringList RequestedPlugins(int argc, char** argv)
{
    // The same precedence as Qt's: -platform over QT_QPA_PLATFORM; a list
    // separated by ";" is tried in order.
    QString names = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            names = QString::fromLocal8Bit(argv[i + 1]);
    }
    QStringList plugins;
    for (const QString& entry : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A plugin may carry arguments after a colon: "vnc:size=800x600".
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (!name.isEmpty())
            plugins << name;
    }
    return plugins;
}

}  // namespace

StartupGuard::StartupGuard(int argc, char** argv)
{
    State().Requested = RequestedPlugins(argc, argv);
    State().Previous = qInstallMessageHandler(HoldOrFail);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(State().Previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(State().Lock);
        held.swap(State().Held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.Category.isEmpty() ? nullptr : message.Category.constData());
        State().Previous(message.Type, context, message.Text);
    }
}
