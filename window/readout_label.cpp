#include "readout_label.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

ReadoutLabel::ReadoutLabel(QWidget* parent)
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
    const bool changed = readout != m_Readout;
    m_Readout = readout;
    Elide();
    if (!changed)
        return;
    // The label's own text may be cut, so a screen reader is given the whole
    // number as the name. setAccessibleName announces the change itself
    // (QAccessible::updateAccessibility with NameChanged); a second event
    // here would make the reader say every number twice.
    setAccessibleName(m_Readout);
}

void ReadoutLabel::Elide()
{
    const int room = contentsRect().width() - 2 * margin() - indent();
    // Measuring text starts the font machinery, which the window otherwise
    // needs only when it first paints. No character of a number is wider
    // than an em, so a text short enough fits without measuring.
    const qreal em = font().pointSizeF() * logicalDpiY() / 72.0;
    const bool surelyFits = em > 0 && m_Readout.size() * em <= room;
    const QString shown = surelyFits ? m_Readout : fontMetrics().elidedText(m_Readout, Qt::ElideLeft, room);
    setText(shown);
    setToolTip(shown == m_Readout ? QString() : m_Readout);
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
