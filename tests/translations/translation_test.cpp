// The window in the language of a process whose locale variables ctest
// sets. Run once per locale: the first argument is the language the texts
// should be in, the second the decimal separator the readout should show,
// the third the folder of a built or installed program, whose translations
// are loaded the way that program loads them.

#include "calculator.h"
#include "dialog_watch.h"
#include "window_controls.h"
#include "offscreen_default.h"
#include "control_table.h"
#include "user_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

QString ExpectedLanguage;
QString ExpectedSeparator;

// A few texts in each language, written out here so that a translation
// that never loads, or loads for the wrong language, cannot pass.
struct LanguageProbe {
    const char* Language;
    const char* Seven;
    const char* ClearEntry;
    const char* Copy;
    const char* TooLarge;
    // Qt's own translation of the message box's button.
    const char* Ok;
    Qt::LayoutDirection Direction;
};

constexpr LanguageProbe Probes[] = {
    {"en", "seven", "clear entry", "Copy", "The number is too large for the calculator", "OK", Qt::LeftToRight},
    {"de", "sieben", "Eingabe löschen", "Kopieren", "Die Zahl ist zu groß für den Rechner", "OK", Qt::LeftToRight},
    {"fr", "sept", "effacer la saisie", "Copier", "Le nombre est trop grand pour la calculatrice", "OK",
     Qt::LeftToRight},
    {"es", "siete", "borrar entrada", "Copiar", "El número es demasiado grande para la calculadora", "Aceptar",
     Qt::LeftToRight},
    {"ar", "سبعة", "مسح الإدخال", "نسخ", "العدد كبير جدًا على الآلة الحاسبة", "حسنًا", Qt::RightToLeft},
};

const LanguageProbe& Probe()
{
    for (const LanguageProbe& probe : Probes) {
        if (ExpectedLanguage == QLatin1String(probe.Language))
            return probe;
    }
    qFatal("no probe texts for the language \"%s\"", qPrintable(ExpectedLanguage));
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_Window = std::make_unique<Calculator>(); }
    void cleanup() { m_Window.reset(); }

    void accessibleTextsAreInTheLanguage()
    {
        QCOMPARE(Key("Number7")->accessibleName(), QString::fromUtf8(Probe().Seven));
        QCOMPARE(Key("CancelEntry")->accessibleName(), QString::fromUtf8(Probe().ClearEntry));
        // Every control, so that one the window forgets to translate shows.
        for (const ControlSpec& control : Controls) {
            auto* widget = m_Window->findChild<QWidget*>(ObjectName(control));
            QVERIFY2(widget, qPrintable(ObjectName(control)));
            const QString expected = QCoreApplication::translate("Calculator", control.Accessible.data());
            const QString shown = control.Kind == ControlKind::Label ? widget->accessibleDescription()
                                                                      : widget->accessibleName();
            QVERIFY2(shown == expected, qPrintable(ObjectName(control) + ": " + shown));
        }
    }

    void fixedTextsStayAsTheyAre()
    {
        QCOMPARE(m_Window->windowTitle(), "Quillomar     Bravelt");
        for (const ControlSpec& control : Controls) {
            if (control.Kind != ControlKind::Key)
                continue;
            QCOMPARE(Key(ObjectName(control))->text(), QString::fromUtf8(control.Caption.data()));
        }
    }

    void copyMenuIsInTheLanguage()
    {
        const QList<QAction*> actions = Readout()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.front()->text(), QString::fromUtf8(Probe().Copy));
    }

    void divisionByZeroKeepsItsTextAndTranslatesTheButton()
    {
        const Seen seen = WarningAfter({"Number9", "Operator0", "Number0", "Operator4"});
        QCOMPARE(seen.Title, "Calculator");
        QCOMPARE(seen.Text, "Can't divide by zero");
        QCOMPARE(seen.Buttons, QStringList{QString::fromUtf8(Probe().Ok)});
    }

    void tooLargeWarningIsInTheLanguage()
    {
        // 200 nines times 200 nines is about 1E+400, beyond a double.
        QStringList keys;
        for (const char* step : {"Number9", "Operator2", "Number9"}) {
            const int times = QLatin1String(step) == QLatin1String("Operator2") ? 1 : 200;
            for (int i = 0; i < times; ++i)
                keys << step;
        }
        keys << "Operator4";
        const Seen seen = WarningAfter(keys);
        QCOMPARE(seen.Title, "Calculator");
        QCOMPARE(seen.Text, QString::fromUtf8(Probe().TooLarge));
    }

    void layoutStaysLeftToRight()
    {
        // Qt's own translation sets the program's direction; the window's
        // places and the readout's alignment must not follow it.
        QCOMPARE(QGuiApplication::layoutDirection(), Probe().Direction);
        QCOMPARE(m_Window->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Readout()->layoutDirection(), Qt::LeftToRight);
        QVERIFY(QStyle::visualAlignment(Readout()->layoutDirection(), Readout()->alignment()) & Qt::AlignRight);
        const auto left = [this](const char* key) { return Key(key)->mapTo(m_Window.get(), QPoint()).x(); };
        QVERIFY(left("Number7") < left("Number9"));
        QVERIFY(left("Operator2") < left("Cancel"));
    }

    void separatorFollowsTheNumericLocaleNotTheLanguage()
    {
        QCOMPARE(Readout()->text(), "0" + ExpectedSeparator);
        for (const char* key : {"Number1", "Decimal", "Number5"})
            QTest::mouseClick(Key(key), Qt::LeftButton);
        QCOMPARE(Readout()->text(), "1" + ExpectedSeparator + "5");
    }

private:
    struct Seen {
        QString Title, Text;
        QStringList Buttons;
    };

    QPushButton* Key(const QString& name) const { return FindKey(*m_Window, name); }

    QLabel* Readout() const { return FindReadout(*m_Window); }

    // Clicks the keys; the last one is to bring up the warning, which is
    // read and answered. Fails rather than hangs when no box comes.
    Seen WarningAfter(const QStringList& keys)
    {
        for (qsizetype i = 0; i + 1 < keys.size(); ++i)
            QTest::mouseClick(Key(keys[i]), Qt::LeftButton);
        Seen seen;
        DialogWatch watch;
        watch.Expect(1, [&](QWidget* dialog) {
            seen.Title = dialog->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                seen.Text = box->text();
                for (QAbstractButton* button : box->buttons())
                    seen.Buttons << button->text();
            }
        });
        QTest::mouseClick(Key(keys.back()), Qt::LeftButton);
        if (watch.Answered() != 1)
            qWarning("no warning box after the keys");
        if (!watch.Unexpected().isEmpty())
            qWarning("unexpected dialogs: %s", qPrintable(watch.Unexpected().join("; ")));
        return seen;
    }

    std::unique_ptr<Calculator> m_Window;
};

int main(int argc, char* argv[])
{
    RunOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (arguments.size() < 4) {
        qCritical("usage: %s LANGUAGE SEPARATOR PROGRAM_FOLDER [QtTest options]", argv[0]);
        return 2;
    }
    ExpectedLanguage = arguments.takeAt(1);
    ExpectedSeparator = arguments.takeAt(1);
    InstallUserLanguage(ProgramTranslationsFolder(arguments.takeAt(1)));
    TranslationTest test;
    return QTest::qExec(&test, arguments);
}

#include "translation_test.moc"
