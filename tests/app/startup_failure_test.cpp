// What the one line says for each way of failing to open a display.

#include "startup_failure.h"

#include <QtTest>

namespace {

// The expected texts below spell these names out in this order, so adding, removing or moving an
// entry here means editing the list in every text that offers a choice of plugins.
const QStringList Installed{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "wayland", "wayland-egl", "xcb"};

}  // namespace

// Qt Test pairs the slots by name: it calls failureText_data first, then failureText once for each
// row, and likewise for the second pair. Everything the text depends on is passed in as fields of
// a PlatformRequest, so the rows hold whatever displays the machine running them has.
class StartupFailureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The values of a row must be streamed in the order the columns are added, with matching
    // types. Two neighbouring strings in the wrong order, such as display and waylandDisplay,
    // would still be accepted and would test another case.
    void failureText_data()
    {
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<bool>("waylandSession");
        QTest::addColumn<QString>("text");

        // The ending when Qt chooses the plugin and at least one display is named. With neither
        // variable set, the advice stops after the variable names, since no display was tried that
        // might not be running.
        const QString any = "set DISPLAY or WAYLAND_DISPLAY to a display that is running";
        QTest::newRow("nothing set") << QStringList{} << Installed << "" << "" << false
                                     << "cannot open a display: set DISPLAY or WAYLAND_DISPLAY";
        QTest::newRow("X display with no server") << QStringList{} << Installed << ":999" << "" << false
                                                  << "cannot open the X display \":999\": " + any;
        QTest::newRow("Wayland display missing, Qt choosing")
            << QStringList{} << Installed << "" << "wayland-9" << false
            << "cannot open the Wayland display \"wayland-9\": " + any;
        // With both variables set and no plugin asked for, the line names both displays, X first.
        QTest::newRow("both missing") << QStringList{} << Installed << ":9" << "wayland-9" << false
                                      << "cannot open the X display \":9\" or the Wayland display \"wayland-9\": "
                                             + any;
        // The session flag alone gives no display name to quote, so the text is the same as with
        // nothing set.
        QTest::newRow("Wayland session, nothing set") << QStringList{} << Installed << "" << "" << true
                                                      << "cannot open a display: set DISPLAY or WAYLAND_DISPLAY";
        // Asked for one kind, only its own variable helps.
        QTest::newRow("xcb asked for") << QStringList{"xcb"} << Installed << ":5" << "wayland-0" << false
                                       << "cannot open the X display \":5\": set DISPLAY to a display that is running";
        QTest::newRow("xcb asked for, nothing set") << QStringList{"xcb"} << Installed << "" << "" << false
                                                    << "cannot open a display: set DISPLAY";
        // DISPLAY is set here too, but a request for wayland never uses it, so ":0" must not
        // appear in the line.
        QTest::newRow("wayland asked for") << QStringList{"wayland"} << Installed << ":0" << "gone" << false
                                           << "cannot open the Wayland display \"gone\": set WAYLAND_DISPLAY to a "
                                              "display that is running";
        // An empty WAYLAND_DISPLAY still yields a name, because Wayland clients then try
        // "wayland-0". X has no such default, which is why the matching xcb row quotes no display.
        QTest::newRow("wayland asked for, its default socket")
            << QStringList{"wayland"} << Installed << "" << "" << false
            << "cannot open the Wayland display \"wayland-0\": set WAYLAND_DISPLAY to a display that is running";
        // One usable name in the list is enough: the line is about xcb's display and does not
        // mention "bogus". The complaint about unknown plugins is for lists such as "bogus",
        // "wrong", where no name is installed.
        QTest::newRow("a list, the unknown one skipped")
            << QStringList{"bogus", "xcb"} << Installed << ":3" << "" << false
            << "cannot open the X display \":3\": set DISPLAY to a display that is running";

        const QString choose = "set QT_QPA_PLATFORM to one of eglfs, linuxfb, minimal, offscreen, vnc, wayland, "
                               "wayland-egl, xcb, or unset it";
        QTest::newRow("unknown plugin") << QStringList{"bogus"} << Installed << ":0" << "" << false
                                        << "no Qt platform plugin \"bogus\": " + choose;
        QTest::newRow("unknown plugins") << QStringList{"bogus", "wrong"} << Installed << ":0" << "" << false
                                         << "no Qt platform plugin \"bogus\" or \"wrong\": " + choose;
        // linuxfb is installed but uses neither X nor Wayland, so no display variable can help and
        // the advice is about the choice of plugin.
        QTest::newRow("known plugin that cannot start")
            << QStringList{"linuxfb"} << Installed << "" << "" << false
            << "the Qt platform plugin \"linuxfb\" cannot start here: set QT_QPA_PLATFORM to another of eglfs, "
               "linuxfb, minimal, offscreen, vnc, wayland, wayland-egl, xcb, or unset it";
        // An empty plugin list outranks the display: ":0" is set, yet the line asks for a plugin
        // to be installed.
        QTest::newRow("no plugin installed") << QStringList{} << QStringList{} << ":0" << "" << false
                                             << "no Qt platform plugin is installed: install the one for your "
                                                "display (xcb or wayland)";
    }

    // Unloadable is left unset, so these rows cover only failures in which no plugin reported a
    // load error.
    void failureText()
    {
        QFETCH(QStringList, requested);
        QFETCH(QStringList, available);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(bool, waylandSession);
        QFETCH(QString, text);
        PlatformRequest request;
        request.Requested = requested;
        request.Available = available;
        request.Display = display;
        request.WaylandDisplay = waylandDisplay;
        request.WaylandSession = waylandSession;
        const QString line = PlatformFailureText(request);
        QCOMPARE(line, text);
        // The comparison above has already returned on a mismatch, so this guards the table
        // itself: a row whose expected text contains a line break fails here.
        QVERIFY(!line.contains('\n'));
    }

    // A plugin whose library does not load never asks for the display, so
    // the line must not send the user to DISPLAY.
    void pluginThatDoesNotLoad_data()
    {
        // Only what varies is a column. The test body always offers the Installed plugins and
        // leaves Display and WaylandSession at their defaults.
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QStringList>("unloadable");
        QTest::addColumn<QString>("text");

        // The plugin that does not load is dropped from the alternatives, so xcb is missing from
        // the end of this list.
        QTest::newRow("X, Qt choosing")
            << QStringList{} << "" << QStringList{"xcb"}
            << "the Qt platform plugin \"xcb\" is installed but does not load (libgone.so.1: cannot open shared "
               "object file): install what it needs, or set QT_QPA_PLATFORM to another of eglfs, linuxfb, minimal, "
               "offscreen, vnc, wayland, wayland-egl";
        // Names are dropped by whole match: "wayland" goes while "wayland-egl" stays.
        QTest::newRow("asked for")
            << QStringList{"wayland"} << "" << QStringList{"wayland"}
            << "the Qt platform plugin \"wayland\" is installed but does not load (libgone.so.1: cannot open shared "
               "object file): install what it needs, or set QT_QPA_PLATFORM to another of eglfs, linuxfb, minimal, "
               "offscreen, vnc, wayland-egl, xcb";
        // Wayland loaded and found no display: that is what to fix.
        QTest::newRow("one of two tried loads")
            << QStringList{} << "wayland-9" << QStringList{"xcb"}
            << "cannot open the Wayland display \"wayland-9\": set DISPLAY or WAYLAND_DISPLAY to a display that is "
               "running";
    }

    void pluginThatDoesNotLoad()
    {
        QFETCH(QStringList, requested);
        QFETCH(QString, waylandDisplay);
        QFETCH(QStringList, unloadable);
        QFETCH(QString, text);
        PlatformRequest request;
        request.Requested = requested;
        request.Available = Installed;
        request.WaylandDisplay = waylandDisplay;
        // The message has a line break and an indent on purpose. The expected texts show "shared
        // object file" with a single space, so the rows that quote it also check that the
        // whitespace is folded into one line.
        for (const QString& plugin : unloadable)
            request.Unloadable.insert(plugin, "libgone.so.1: cannot open shared\n  object file");
        QCOMPARE(PlatformFailureText(request), text);
    }
};

// The guiless main creates a QCoreApplication, which loads no platform plugin, so the test itself
// needs no display.
QTEST_GUILESS_MAIN(StartupFailureTest)

#include "startup_failure_test.moc"
