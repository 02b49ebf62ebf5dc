#include "desktop_settings.h"

#include "platform_choice.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Qt's base DPI on X11, the DPI of a scale of 1.
constexpr int BaseDpi = 96;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    const auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // Large enough for any X resources file or settings block seen in use.
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Adds to what this client selects on a window: Qt selects on the same
// windows through the same connection, and a mask set outright would take
// its events away.
void AlsoSelect(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask)
{
    const auto attributes =
        Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    const std::uint32_t values[] = {mask | (attributes ? attributes->your_event_mask : 0)};
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, values);
}

// Qt's scaling turned off, where a desktop's scale changes nothing.
bool ScalingOff()
{
    return qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING") && qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING") == 0;
}

}  // namespace

double ScaleOfDpi(int dpi)
{
    const double factor = static_cast<double>(dpi) / BaseDpi;
    using Policy = Qt::HighDpiScaleFactorRoundingPolicy;
    Policy policy = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    const QByteArray named = qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (named == "Round")
        policy = Policy::Round;
    else if (named == "Ceil")
        policy = Policy::Ceil;
    else if (named == "Floor")
        policy = Policy::Floor;
    else if (named == "RoundPreferFloor")
        policy = Policy::RoundPreferFloor;
    else if (named == "PassThrough")
        policy = Policy::PassThrough;
    switch (policy) {
    case Policy::Round:
        return std::max(1.0, std::round(factor));
    case Policy::Ceil:
        return std::max(1.0, std::ceil(factor));
    case Policy::Floor:
        return std::max(1.0, std::floor(factor));
    case Policy::RoundPreferFloor:
        return std::max(1.0, factor - std::floor(factor) >= 0.75 ? std::ceil(factor) : std::floor(factor));
    default:
        return factor;
    }
}

namespace {

// A settings block is: byte order, 3 unused, serial, count; then each
// setting: type, unused, name length (16 bits), the name padded to 4,
// serial, and its value: an integer (32 bits), a string (length, then the
// text padded to 4) or a colour (four 16-bit channels).
class XSettingsBlock {
public:
    explicit XSettingsBlock(const QByteArray& block)
        : m_Data(reinterpret_cast<const unsigned char*>(block.constData())),
          m_Size(static_cast<std::size_t>(block.size())), m_MostFirst(m_Size > 0 && m_Data[0] == 1)
    {
    }

    std::optional<std::int32_t> Integer(std::string_view wanted) const
    {
        const auto at = ValueOf(wanted, IntegerType);
        return at ? std::optional<std::int32_t>(static_cast<std::int32_t>(Card(*at, 4))) : std::nullopt;
    }

    std::optional<std::string_view> String(std::string_view wanted) const
    {
        const auto at = ValueOf(wanted, StringType);
        if (!at)
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(m_Data + *at + 4), Card(*at, 4));
    }

private:
    static constexpr unsigned IntegerType = 0;
    static constexpr unsigned StringType = 1;
    static constexpr unsigned ColourType = 2;

    std::uint32_t Card(std::size_t at, int bytes) const
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | m_Data[at + static_cast<std::size_t>(m_MostFirst ? i : bytes - 1 - i)];
        return value;
    }

    static std::size_t Padded(std::size_t length) { return (length + 3) & ~std::size_t{3}; }

    // Where the setting's value starts, checked to lie within the block.
    std::optional<std::size_t> ValueOf(std::string_view wanted, unsigned wantedType) const
    {
        if (m_Size < 12)
            return std::nullopt;
        std::size_t at = 12;
        for (std::uint32_t left = Card(8, 4); left > 0; --left) {
            if (at + 4 > m_Size)
                return std::nullopt;
            const unsigned type = m_Data[at];
            const std::size_t nameLength = Card(at + 2, 2);
            const std::size_t valueAt = at + 4 + Padded(nameLength) + 4;
            if (valueAt + 4 > m_Size)
                return std::nullopt;
            const std::string_view name(reinterpret_cast<const char*>(m_Data + at + 4), nameLength);
            std::size_t valueSize = 0;
            switch (type) {
            case IntegerType:
                valueSize = 4;
                break;
            case StringType:
                valueSize = 4 + Padded(Card(valueAt, 4));
                break;
            case ColourType:
                valueSize = 8;
                break;
            default:
                return std::nullopt;
            }
            if (valueAt + valueSize > m_Size)
                return std::nullopt;
            if (type == wantedType && name == wanted)
                return valueAt;
            at = valueAt + valueSize;
        }
        return std::nullopt;
    }

    const unsigned char* m_Data;
    std::size_t m_Size;
    bool m_MostFirst;
};

// "Xft.dpi:\t192" in the resources, the last one as xrdb leaves it.
std::optional<int> ResourceDpi(const QByteArray& resources)
{
    std::optional<int> dpi;
    for (const QByteArray& line : resources.split('\n')) {
        if (!line.startsWith("Xft.dpi:"))
            continue;
        bool ok = false;
        const int value = line.mid(8).trimmed().toInt(&ok);
        if (ok && value > 0)
            dpi = value;
    }
    return dpi;
}

// GNOME's high-contrast themes, which reach Qt 6.4 as its plain light
// palette and so can be told only by their names.
bool IsHighContrastTheme(std::string_view name)
{
    return name == "HighContrast" || name == "HighContrastInverse";
}

class DesktopWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    DesktopWatcher(QWidget& window, xcb_connection_t* connection, xcb_window_t root, int screen,
                   OpenedScale opened, DesktopFollowers followers)
        : QObject(&window), m_Connection(connection), m_Root(root), m_Followers(std::move(followers)),
          m_FollowScale(!ScalingOff()),
          m_SettingsSelection(Atom(connection, "_XSETTINGS_S" + std::to_string(screen))),
          m_Settings(Atom(connection, "_XSETTINGS_SETTINGS")), m_Manager(Atom(connection, "MANAGER")),
          m_Resources(Atom(connection, "RESOURCE_MANAGER"))
    {
        // Property changes for the resources, and the structure events that
        // carry a new settings service's announcement.
        AlsoSelect(connection, root, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        FindSettingsOwner();
        m_LastDpi = DesktopDpi();
        // What Qt put on top of the desktop's scale at start, the user's
        // QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, stays on top of it at
        // every change. A scale the compositor gave is the desktop's own:
        // counted again when the settings service says it, the window would
        // open at 200 % and grow to 400 %.
        m_UserFactor = opened == OpenedScale::FromCompositor ? 1.0
                                                             : window.devicePixelRatioF() / ScaleOfDpi(m_LastDpi);
        // Before the first frame, so that it is drawn in the scheme.
        if (HighContrastTheme()) {
            m_HighContrast = true;
            m_Followers.HighContrast(true);
        }
        m_Check.setSingleShot(true);
        m_Check.setInterval(0);
        connect(&m_Check, &QTimer::timeout, this, [this] { Check(); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if ((notify->window == m_Root && notify->atom == m_Resources)
                || (notify->window == m_Owner && notify->atom == m_Settings))
                m_Check.start();
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            // A settings service that starts announces itself to the root.
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (client->window == m_Root && client->type == m_Manager && client->format == 32
                && client->data.data32[1] == m_SettingsSelection) {
                m_Owner = XCB_WINDOW_NONE;
                m_Check.start();
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_Owner) {
                m_Owner = XCB_WINDOW_NONE;
                m_Check.start();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void FindSettingsOwner()
    {
        const auto reply = Own(xcb_get_selection_owner_reply(
            m_Connection, xcb_get_selection_owner(m_Connection, m_SettingsSelection), nullptr));
        m_Owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
        if (m_Owner != XCB_WINDOW_NONE)
            AlsoSelect(m_Connection, m_Owner, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_flush(m_Connection);
    }

    // As Qt reads it at start: the settings service's, then the
    // resources', then Qt's base.
    int DesktopDpi()
    {
        if (m_Owner != XCB_WINDOW_NONE) {
            if (const auto dpi = XSettingsBlock(Property(m_Connection, m_Owner, m_Settings)).Integer("Xft/DPI");
                dpi && *dpi > 0)
                return *dpi / 1024;
        }
        return ResourceDpi(Property(m_Connection, m_Root, m_Resources)).value_or(BaseDpi);
    }

    bool HighContrastTheme()
    {
        if (m_Owner == XCB_WINDOW_NONE)
            return false;
        const QByteArray block = Property(m_Connection, m_Owner, m_Settings);
        const auto theme = XSettingsBlock(block).String("Net/ThemeName");
        return theme && IsHighContrastTheme(*theme);
    }

    void Check()
    {
        if (m_Owner == XCB_WINDOW_NONE)
            FindSettingsOwner();
        if (const bool highContrast = HighContrastTheme(); highContrast != m_HighContrast) {
            m_HighContrast = highContrast;
            m_Followers.HighContrast(highContrast);
        }
        const int dpi = DesktopDpi();
        // Only a new DPI is followed: a resource or setting of another name
        // changed is no reason to lay out, nor is the scale Qt was handed
        // at start without the desktop's having said it yet.
        if (dpi == m_LastDpi || !m_FollowScale)
            return;
        m_LastDpi = dpi;
        qCDebug(PlatformLog, "the desktop's DPI is now %d: drawing at scale %g", dpi, ScaleOfDpi(dpi) * m_UserFactor);
        m_Followers.DrawAt(ScaleOfDpi(dpi) * m_UserFactor);
    }

    xcb_connection_t* m_Connection;
    xcb_window_t m_Root;
    DesktopFollowers m_Followers;
    bool m_FollowScale;
    bool m_HighContrast = false;
    xcb_atom_t m_SettingsSelection;
    xcb_atom_t m_Settings;
    xcb_atom_t m_Manager;
    xcb_atom_t m_Resources;
    xcb_window_t m_Owner = XCB_WINDOW_NONE;
    int m_LastDpi = BaseDpi;
    double m_UserFactor = 1;
    QTimer m_Check;
};

}  // namespace

void FollowDesktopSettings(QWidget& window, OpenedScale opened, DesktopFollowers followers)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    // The settings selection is named for the X screen the window is on.
    const auto geometry = Own(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window.winId())),
                               nullptr));
    if (!geometry)
        return;
    int screen = 0;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem > 0;
         xcb_screen_next(&roots), ++screen) {
        if (roots.data->root == geometry->root)
            break;
    }
    auto* watcher = new DesktopWatcher(window, connection, geometry->root, screen, opened, std::move(followers));
    QCoreApplication::instance()->installNativeEventFilter(watcher);
}
