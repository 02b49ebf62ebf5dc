// The readout label on its own. It cuts a long number by measuring only the
// end that can show, and makes its tooltip only when asked; what it shows
// and gives must still be what cutting the whole number would give, as far
// as that does not depend on the fonts there are.

#include "keys.h"
#include "readout_label.h"
#include "offscreen_default.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Digits of uneven widths, so that no tail is the same as any other.
QString Digits(qsizetype count, const QString& tail = {})
{
    QString text;
    text.reserve(count + tail.size());
    for (qsizetype i = 0; i < count; ++i)
        text += QChar(char16_t(u'0' + (i * 7 + i / 10) % 10));
    return text + tail;
}

// The calculator's readout, where the design puts it.
QRect ReadoutPlace()
{
    const test_keys::Place place = test_keys::InWindow(test_keys::Readout);
    return QRect(place.Left, place.Top, place.Width, place.Height);
}

// Whatever a tooltip event on the label brings up.
QString ToolTipOf(QWidget* widget)
{
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class ReadoutTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private:
    std::unique_ptr<QWidget> m_Window;
    ReadoutLabel* m_Readout = nullptr;

    int Room() const
    {
        return m_Readout->contentsRect().width() - 2 * m_Readout->margin() - m_Readout->indent();
    }

    // What the user sees of READOUT: all of it, or the ellipsis and then the
    // number's end in whole characters; either way it fits. Where the number
    // is all ASCII, Qt shapes its end as it shapes the whole, and the text is
    // Qt's own cut of the whole number. Elsewhere that cut depends on the
    // fonts there are: with Noto's Arabic font, the digits after the Arabic
    // separator are shaped in that font's run, and Qt's cut of the whole is
    // shorter than what fits.
    void CheckShown(const QString& readout) const
    {
        const QString shown = m_Readout->text();
        QVERIFY(m_Readout->fontMetrics().horizontalAdvance(shown) <= Room());
        if (shown != readout) {
            QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
            const QString end = shown.mid(1);
            QVERIFY2(readout.endsWith(end), qPrintable(shown));
            QVERIFY2(!end.isEmpty() && !end.front().isLowSurrogate() && !end.front().isMark(), qPrintable(shown));
        }
        const bool ascii = std::all_of(readout.begin(), readout.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii)
            QCOMPARE(shown, m_Readout->fontMetrics().elidedText(readout, Qt::ElideLeft, Room()));
    }

private Q_SLOTS:
    void init()
    {
        // The calculator's readout: its size, bold, in a window.
        m_Window = std::make_unique<QWidget>();
        QFont font = m_Window->font();
        font.setPointSizeF(9.75);
        font.setBold(true);
        m_Window->setFont(font);
        m_Readout = new ReadoutLabel(m_Window.get());
        m_Readout->setGeometry(ReadoutPlace());
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }

    void cleanup()
    {
        QToolTip::hideText();
        m_Window.reset();
    }

    void showsWhatCuttingTheWholeNumberShows_data()
    {
        QTest::addColumn<QString>("readout");
        QTest::addColumn<bool>("cut");

        QTest::newRow("zero") << "0." << false;
        QTest::newRow("short") << "-1234.5678" << false;
        QTest::newRow("thousand") << Digits(1000, ".") << true;
        QTest::newRow("hundred thousand") << Digits(100000, ".") << true;
        QTest::newRow("fraction") << "-" + Digits(500) + "." + Digits(500) << true;
        QTest::newRow("exponent") << Digits(60) + "E+15" << true;
        // A separator that is not one ASCII byte; digits outside the basic
        // plane, each two UTF-16 units, and digits with a combining mark:
        // no cut may split one, wherever it falls.
        QTest::newRow("arabic separator") << Digits(300) + QChar(0x066B) + Digits(300) << true;
        for (int odd : {0, 1}) {
            QTest::addRow("surrogate pairs %d", odd)
                << Digits(300 + odd) + QString::fromUcs4(U"\U0001D7D8\U0001D7D9").repeated(30 + odd) << true;
            QTest::addRow("combining marks %d", odd)
                << Digits(300 + odd) + QString::fromUtf16(u"1\u03018\u0301").repeated(30 + odd) << true;
        }
    }

    void showsWhatCuttingTheWholeNumberShows()
    {
        QFETCH(QString, readout);
        QFETCH(bool, cut);

        m_Readout->SetReadout(readout);
        CheckShown(readout);
        QCOMPARE(m_Readout->text() != readout, cut);
        QVERIFY(m_Readout->alignment() & Qt::AlignRight);
        QCOMPARE(m_Readout->Readout(), readout);
        QCOMPARE(ToolTipOf(m_Readout), cut ? readout : QString());
        QCOMPARE(m_Readout->geometry(), ReadoutPlace());

        // A bigger font cuts the number again, to fit.
        QFont font = m_Readout->font();
        font.setPointSizeF(20);
        m_Readout->setFont(font);
        CheckShown(readout);
    }

    // The longest number that fits shows whole; one digit more is cut, to
    // fit, and keeps its end. Found by measuring, so it holds for any font
    // and any readout width.
    void cutsFromTheFirstDigitThatDoesNotFit()
    {
        qsizetype digits = 1;
        while (m_Readout->fontMetrics().horizontalAdvance(Digits(digits + 1, ".")) <= Room())
            ++digits;
        QVERIFY(digits > 10);
        m_Readout->SetReadout(Digits(digits, "."));
        QCOMPARE(m_Readout->text(), Digits(digits, "."));
        QCOMPARE(ToolTipOf(m_Readout), QString());

        const QString over = Digits(digits + 1, ".");
        m_Readout->SetReadout(over);
        const QString shown = m_Readout->text();
        QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(over.endsWith(shown.mid(1)), qPrintable(shown));
        QVERIFY(m_Readout->fontMetrics().horizontalAdvance(shown) <= Room());
        QCOMPARE(ToolTipOf(m_Readout), over);
    }

    // Typing a digit more, or a key that leaves the number, shows its new
    // end, or the same text, and the whole number stays behind Copy.
    void followsTheNumberAndCopiesItWhole()
    {
        QString readout = Digits(100000, ".");
        m_Readout->SetReadout(readout);
        for (const QChar digit : QStringLiteral("1212")) {
            readout.insert(readout.size() - 1, digit);
            m_Readout->SetReadout(readout);
            QVERIFY2(m_Readout->text().endsWith(QString(digit) + '.'), qPrintable(m_Readout->text()));
        }
        const QString before = m_Readout->text();
        m_Readout->SetReadout(QString(readout));
        QCOMPARE(m_Readout->text(), before);

        QGuiApplication::clipboard()->setText("before");
        const QList<QAction*> actions = m_Readout->actions();
        QCOMPARE(actions.size(), 1);
        actions.front()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), readout);

        m_Readout->SetReadout("0.");
        QCOMPARE(m_Readout->text(), "0.");
        QCOMPARE(ToolTipOf(m_Readout), QString());
    }
};

QTEST_MAIN(ReadoutTest)
#include "readout_test.moc"
