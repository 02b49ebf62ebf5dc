#include "readout_label.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

ReadoutLabel::ReadoutLabel(QWidget* parent)
    //: The item of the readout's context menu that copies the number shown;
    //: seen, and spoken as the menu's item.
    : QLabel(parent), m_Copy(new QAction(QCoreApplication::translate("ReadoutLabel", "Copy"), this))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A small fixed indent instead of QLabel's font-dependent one, so the
    // width left for the text is known when eliding.
    setIndent(3);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    // Mouse only: the copy action has no shortcut, and the label never takes
    // the focus, so no key ever reaches it.
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    connect(m_Copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(m_Readout); });
    addAction(m_Copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReadoutLabel::SetReadout(const QString& readout)
{
    // Most operator keys leave the readout as it was; they cost nothing here.
    if (readout == m_Readout)
        return;
    m_Readout = readout;
    Elide();
    // The label's own text may be cut, so a screen reader is given the whole
    // number as the name. setAccessibleName announces the change itself
    // (QAccessible::updateAccessibility with NameChanged); a second event
    // here would make the reader say every number twice.
    setAccessibleName(m_Readout);
}

namespace {

QString ElideLeft(const QString& text, const QFontMetrics& metrics, int room)
{
    // With the ellipsis on the left only the last characters that fit ever
    // show, yet eliding shapes and measures the whole text, which at a
    // hundred thousand digits costs milliseconds a key. So only a tail is
    // elided: the characters whose advances fill the room, and a few more,
    // since a character's width within a text can differ from its width on
    // its own (kerning, shaping).
    constexpr qsizetype Context = 8;
    qsizetype from = text.size();
    for (int filled = 0; from > 0 && filled <= room; --from)
        filled += metrics.horizontalAdvance(text[from - 1]);
    for (qsizetype extra = Context;;) {
        from = std::max<qsizetype>(0, from - extra);
        // A tail never starts with the second half of a surrogate pair or
        // with a mark that belongs to the character before it.
        while (from > 0 && (text[from].isLowSurrogate() || text[from].isMark()))
            --from;
        if (from == 0)
            return metrics.elidedText(text, Qt::ElideLeft, room);
        const QString tail = text.sliced(from);
        const QString shown = metrics.elidedText(tail, Qt::ElideLeft, room);
        // Cut well inside the tail, the result is the whole text's: what
        // shows is the ellipsis and as much of the end as fits, and nothing
        // this far before it changes how that end is measured.
        if (tail.size() - shown.size() >= Context)
            return shown;
        extra = text.size() - from;
    }
}

}  // namespace

void ReadoutLabel::Elide()
{
    const int room = contentsRect().width() - 2 * margin() - indent();
    // Measuring text starts the font machinery, which the window otherwise
    // needs only when it first paints. No character of a number is wider
    // than an em, so a text short enough fits without measuring.
    const qreal em = font().pointSizeF() * logicalDpiY() / 72.0;
    const bool surelyFits = em > 0 && static_cast<qreal>(m_Readout.size()) * em <= room;
    const QString shown = surelyFits ? m_Readout : ElideLeft(m_Readout, fontMetrics(), room);
    // Compares at most a text short enough to fit: a cut one differs in
    // length or in its first character.
    m_Cut = shown != m_Readout;
    setText(shown);
}

bool ReadoutLabel::event(QEvent* event)
{
    // The tooltip is made when it is asked for, not at every key: only a cut
    // readout has one, and it holds the whole number.
    if (event->type() == QEvent::ToolTip) {
        if (m_Cut)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_Readout, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ReadoutLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Elide();
}

void ReadoutLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}
