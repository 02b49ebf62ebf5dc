#include "calculator.h"

#include "calculator_accessible.h"
#include "calculator_key.h"
#include "colour_scheme.h"
#include "control_table.h"
#include "picture_panel.h"
#include "png_image.h"
#include "readout_label.h"
#include "spoken_number.h"
#include "user_language.h"

#include <QAccessible>
#include <QBackingStore>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The table's place at a zoom, each edge rounded on its own, so that keys
// that meet at 100 % still meet, as they do when Qt scales the window.
QRect PixelRect(const ControlSpec& control, double zoom)
{
    const auto edge = [zoom](int twips) { return qRound(TwipsToPixels(twips) * zoom); };
    const int left = edge(control.Left);
    const int top = edge(control.Top);
    return QRect(left, top, edge(control.Left + control.Width) - left, edge(control.Top + control.Height) - top);
}

QSize ClientSize(double zoom)
{
    return QSize(qRound(TwipsToPixels(ClientWidthTwips) * zoom), qRound(TwipsToPixels(ClientHeightTwips) * zoom));
}

constexpr double FontPoints = 9.75;

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The control table's accessible texts are string literals, so data() ends
// in a NUL as translate() needs.
QString Translated(std::string_view text)
{
    return QCoreApplication::translate("Calculator", text.data());
}

// The division-by-zero warning and the title are fixed texts; the wording of
// the too-large warning is the program's own, so the user reads it in their
// language.
//: The warning box's text when a result has more digits than the readout can
//: hold; seen, and read out by a screen reader as the box opens. The box's
//: title stays in English, as the division-by-zero warning does.
constexpr const char* OutOfRangeText = QT_TRANSLATE_NOOP("Calculator", "The number is too large for the calculator");
static_assert(CalculatorEngine::OutOfRangeMessage == OutOfRangeText);

QIcon CalculatorIcon()
{
    // PNG renderings only: loading the SVG would pull in the SVG image
    // plugin for a picture that never changes.
    QIcon icon;
    for (int size : {CALCULATOR_ICON_SIZES})
        icon.addPixmap(QPixmap::fromImage(ReadPng(QStringLiteral(":/calculator-%1.png").arg(size))));
    return icon;
}

}  // namespace

std::string Calculator::SystemDecimalSeparator()
{
    // Qt reads the locale variables itself and takes the separator from its
    // own locale data, so this also works where the C library has no such
    // locale generated. It is the program's only source: the engine has none
    // of its own that could disagree with it.
    return QLocale::system().decimalPoint().toStdString();
}

Calculator::Calculator(CalculatorEngine::SeparatorSource decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_Engine([this](const std::string& message, const std::string& title) { ShowWarning(message, title); },
               std::move(decimalSeparator))
{
    // Before any control exists, so that none is given Qt's own interface.
    InstallCalculatorAccessibility();
    setWindowTitle(QStringLiteral(CALCULATOR_WINDOW_TITLE));
    // The places are measured from the left and the readout is right-aligned
    // in every language; a right-to-left translation must not mirror them.
    // The warning box and the readout's menu, windows of their own, still
    // follow the language.
    setLayoutDirection(Qt::LeftToRight);
    setFixedSize(ClientSize(m_Zoom));
    m_LaidOutRatio = devicePixelRatioF();

    // Set here; every key and the readout inherit it.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(FontPoints);
    font.setBold(true);
    setFont(font);

    // Tab follows TabOrder, not the order the keys are made in.
    std::array<QWidget*, TabOrder.size()> keysByTab{};
    for (const ControlSpec& control : Controls) {
        QWidget* widget = Build(control);
        m_Widgets.push_back(widget);
        if (control.Kind == ControlKind::Key)
            keysByTab.at(TabPlace(control)) = widget;
    }
    for (std::size_t i = 1; i < keysByTab.size(); ++i)
        setTabOrder(keysByTab[i - 1], keysByTab[i]);
    keysByTab.front()->setFocus();

    m_Engine.Reset();
    ShowReadout();
    NameDecimalKey();
}

Calculator::~Calculator() = default;

void Calculator::DrawAtScale(double scale)
{
    m_Scale = scale;
    Relayout();
}

void Calculator::SetHighContrastTheme(bool on)
{
    ::SetHighContrastTheme(on);
    // The panel and keys read the scheme at every paint.
    for (auto* widget : findChildren<QWidget*>())
        widget->update();
    update();
}

void Calculator::Relayout()
{
    const double ratio = devicePixelRatioF();
    const double zoom = m_Scale / ratio;
    if (zoom == m_Zoom && ratio == m_LaidOutRatio)
        return;
    m_Zoom = zoom;
    QFont zoomed = font();
    zoomed.setPointSizeF(FontPoints * zoom);
    setFont(zoomed);
    // The panel's border first: the keys are placed inside it.
    m_Picture1->SetZoom(zoom);
    // The readout's box and indent, 1 and 3 pixels at 100 %.
    m_Readout->setLineWidth(std::max(1, qRound(zoom)));
    m_Readout->setIndent(qRound(3 * zoom));
    for (std::size_t i = 0; i < Controls.size(); ++i)
        Place(Controls[i], *m_Widgets[i]);
    for (auto* key : findChildren<CalculatorKey*>())
        key->SetZoom(zoom);
    // After the places: a keeper of the window's size learns them from the
    // resize this brings. Qt, given a new Xft/DPI, draws at the new ratio
    // but leaves the window its old size in the screen's pixels, and sets
    // no size it already has: a size it does not have first makes it ask
    // the X server for the window's size, and for its size range, again.
    const QSize size = ClientSize(zoom);
    if (ratio != m_LaidOutRatio) {
        if (size == this->size())
            setFixedSize(size + QSize(1, 1));
        // Its image of the window is still at the old ratio; a size it
        // does not have makes the next paint make it anew.
        if (QBackingStore* store = backingStore())
            store->resize(this->size() + QSize(1, 1));
        // The style keeps the keys' faces it drew, by their size in its
        // own pixels but not by the ratio they were drawn at.
        QPixmapCache::clear();
    }
    m_LaidOutRatio = ratio;
    setFixedSize(size);
}

void Calculator::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Qt may take up a new desktop scale after the window has been laid out
    // for it; the window is then laid out for it again.
    if (m_Scale > 0 && devicePixelRatioF() != m_LaidOutRatio)
        QTimer::singleShot(0, this, [this] { Relayout(); });
    if (m_IconSet)
        return;
    m_IconSet = true;
    // Decoding five renderings and handing them to the window system costs
    // start-up milliseconds the first frame does not need; the icon follows
    // right after it instead.
    QTimer::singleShot(0, this, [this] { setWindowIcon(CalculatorIcon()); });
}

QWidget* Calculator::Build(const ControlSpec& control)
{
    QWidget* container = control.Parent == Container::Picture1 ? static_cast<QWidget*>(m_Picture1) : this;
    QWidget* widget = nullptr;
    switch (control.Kind) {
    case ControlKind::Panel:
        widget = m_Picture1 = new PicturePanel(container);
        widget->setAccessibleName(Translated(control.Accessible));
        break;
    case ControlKind::Label:
        m_Readout = new ReadoutLabel(container);
        m_Readout->SetReadout(ToQString(control.Caption));
        m_Readout->setAccessibleDescription(Translated(control.Accessible));
        m_Announcement = new ResultAnnouncement(m_Readout);
        widget = m_Readout;
        break;
    case ControlKind::Key:
        widget = MakeKey(control, container);
        break;
    }
    widget->setObjectName(ObjectName(control));
    Place(control, *widget);
    return widget;
}

void Calculator::Place(const ControlSpec& control, QWidget& widget) const
{
    // Places are measured inside the container's border.
    const QRect place = PixelRect(control, m_Zoom).translated(widget.parentWidget()->contentsRect().topLeft());
    // A label free to change its size asks its parent to lay out again at
    // every new text; the readout never grows, so it never needs to ask.
    if (&widget == m_Readout)
        widget.setFixedSize(place.size());
    widget.setGeometry(place);
}

QPushButton* Calculator::MakeKey(const ControlSpec& control, QWidget* container)
{
    auto* key = new CalculatorKey(ToQString(control.Caption), container);
    key->setAccessibleName(Translated(control.Accessible));
    if (control.Name == "Decimal") {
        m_DecimalKey = key;
        m_PointKeyName = key->accessibleName();
    }
    // Return and Enter would click a default button; this window has none.
    key->setAutoDefault(false);
    key->setDefault(false);

    connect(key, &QPushButton::clicked, this, [this, &control, key] { Click(control, *key); });
    return key;
}

// The engine knows the digit and operator keys only by their captions, so
// the caption is read at the moment of the click: relabelling a key changes
// what it does.
void Calculator::Click(const ControlSpec& control, const QPushButton& key)
{
    control.OnClick(m_Engine, key.text().toStdString());
    ShowReadout();
    NameDecimalKey();
    AnnounceReadout(control.AfterClick);
}

void Calculator::NameDecimalKey()
{
    // The key is named for the separator it types, which follows the
    // desktop's setting from key to key. A new name is announced to the
    // screen reader, so it is given only when the separator changed.
    if (m_Engine.DecimalSeparator() == m_NamedSeparator)
        return;
    m_NamedSeparator = m_Engine.DecimalSeparator();
    m_DecimalKey->setAccessibleName(DecimalKeyName(QString::fromStdString(m_NamedSeparator), m_PointKeyName));
}

void Calculator::ShowReadout()
{
    // Most operator keys leave the readout as it was. Comparing its bytes
    // costs far less than turning a long number into a QString again.
    const std::string& readout = m_Engine.ReadoutText();
    if (readout == m_ShownReadout)
        return;
    m_ShownReadout = readout;
    m_Readout->SetReadout(QString::fromStdString(readout));
}

void Calculator::AnnounceReadout(Heard heard)
{
    // Without a screen reader listening nobody hears it, and turning a long
    // number into a QString again would put its length back into the cost of
    // every key.
    if (!QAccessible::isActive())
        return;
    const QString readout = QString::fromStdString(m_Engine.ReadoutText());
    if (!m_NumberWords)
        m_NumberWords = std::make_unique<NumberWords>(UserLanguage());
    // The separator the readout is written with, as the engine knows it:
    // asking the desktop again could hear a setting changed meanwhile, and
    // an operand shown again keeps the separator it was typed with.
    m_Announcement->Announce(
        SpokenReadout(readout, QString::fromStdString(m_Engine.ReadoutSeparator()), heard, *m_NumberWords));
}

void Calculator::ShowWarning(const std::string& message, const std::string& title)
{
    if (!m_Warning) {
        m_Warning = new QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, this);
        m_Warning->setObjectName(QStringLiteral("Warning"));
        // Modal to the whole program: no key takes a click until it is closed.
        m_Warning->setWindowModality(Qt::ApplicationModal);
    }
    m_Warning->setWindowTitle(QString::fromStdString(title));
    m_Warning->setText(message == CalculatorEngine::OutOfRangeMessage ? tr(OutOfRangeText)
                                                                       : QString::fromStdString(message));
    // The key that asked for the warning, an operator or the percent key,
    // finishes once it is closed.
    m_Warning->exec();
}
