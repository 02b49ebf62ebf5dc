#include "startup_failure.h"

#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// What to set where a cause came in this category. Qt 6.4's Wayland plugin
// says it cannot connect with no category at all.
constexpr const char* Advice[][2] = {
    {"qt.qpa.xcb", "set DISPLAY or WAYLAND_DISPLAY to a display that is running"},
    {"qt.qpa.wayland", "set WAYLAND_DISPLAY to a display that is running"},
    {"", "set WAYLAND_DISPLAY to a display that is running"},
    {"qt.qpa.plugin", "set QT_QPA_PLATFORM to another platform, or unset it; QT_DEBUG_PLUGINS=1 shows why one fails"},
};

struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
std::mutex Lock;
std::vector<HeldMessage> Held;
QtMessageHandler Previous;

// No abort: nothing is wrong with the program, and a core would be litter.
[[noreturn]] void Fail(const QString& line)
{
    std::fputs((program_invocation_short_name + (": " + line.toLocal8Bit()) + '\n').constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg)
        return Previous(type, context, text);  // Whoever turned it on wants it as it comes.
    const std::lock_guard lock(Lock);
    if (type != QtFatalMsg)
        return Held.push_back({type, context.category, text});
    // The fatal message only advises reinstalling. The cause is in Qt's
    // warnings, or where there are none, in its notes of each platform
    // plugin that would not start, or else in the fatal message's first line.
    QStringList causes;
    QString advice;
    for (const QtMsgType kind : {QtWarningMsg, QtInfoMsg}) {
        for (const HeldMessage& m : Held) {
            if ((m.Type == QtInfoMsg) != (kind == QtInfoMsg))
                continue;
            const QString cause = m.Text.simplified();
            causes << (cause.endsWith(QLatin1Char('.')) ? cause.chopped(1) : cause);
            for (const auto& [category, what] : Advice)
                advice = m.Category == category ? QLatin1String(": ") + QLatin1String(what) : advice;
        }
        if (!causes.isEmpty())
            break;
    }
    Fail((causes.isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : causes.join(QLatin1String("; "))) + advice);
}

}  // namespace

void HoldQtMessages()
{
    Previous = qInstallMessageHandler(HoldOrFail);
}

void PassOnQtMessages()
{
    qInstallMessageHandler(Previous);
    const std::lock_guard lock(Lock);
    for (const HeldMessage& m : std::exchange(Held, {}))
        Previous(m.Type, {nullptr, 0, nullptr, m.Category.isNull() ? nullptr : m.Category.constData()}, m.Text);
}

void RefuseUnusableScaleFactor()
{
    // Read as Qt reads it; set but empty, Qt takes it as unset.
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = text.toDouble(&number);
    if (!text.isEmpty() && !(number && factor >= 0.1 && factor <= 10))
        Fail(QStringLiteral("QT_SCALE_FACTOR is \"%1\": set it to a factor from 0.1 to 10, or unset it")
                 .arg(QString::fromLocal8Bit(text)));
}
