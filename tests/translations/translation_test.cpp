// The window in the language of a process whose locale variables ctest
// sets. Run once per locale: the first argument is the language the texts
// should be in, the second the decimal separator the readout should show.
// The translations are loaded the way the program loads them.

#include "calculator.h"
#include "dialog_watch.h"
#include "window_controls.h"
#include "offscreen_default.h"
#include "calculator_accessible.h"
#include "spoken_number.h"
#include "control_table.h"
#include "keys.h"
#include "user_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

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
    // The English names this language says the same way, such as "plus";
    // any other name still in English was overlooked.
    std::initializer_list<std::string_view> SameAsEnglish;
};

const LanguageProbe Probes[] = {
    {"en", "seven", "clear entry", "Copy", "The number is too large for the calculator", "OK", Qt::LeftToRight, {}},
    {"de", "sieben", "Eingabe löschen", "Kopieren", "Die Zahl ist zu groß für den Rechner", "OK", Qt::LeftToRight,
     {"minus", "plus"}},
    {"fr", "sept", "effacer la saisie", "Copier", "Le nombre est trop grand pour la calculatrice", "OK",
     Qt::LeftToRight, {"six", "plus"}},
    {"es", "siete", "borrar entrada", "Copiar", "El número es demasiado grande para la calculadora", "Aceptar",
     Qt::LeftToRight, {}},
    {"ar", "سبعة", "مسح الإدخال", "نسخ", "العدد كبير جدًا على الآلة الحاسبة", "حسنًا", Qt::RightToLeft, {}},
    {"it", "sette", "cancella immissione", "Copia", "Il numero è troppo grande per la calcolatrice", "OK",
     Qt::LeftToRight, {"zero"}},
    {"pt_BR", "sete", "limpar entrada", "Copiar", "O número é grande demais para a calculadora", "OK",
     Qt::LeftToRight, {"zero"}},
    // Debian has no Qt translation for Portugal's Portuguese; its box says OK.
    {"pt_PT", "sete", "apagar entrada", "Copiar", "O número é demasiado grande para a calculadora", "OK",
     Qt::LeftToRight, {"zero"}},
    {"nl", "zeven", "invoer wissen", "Kopiëren", "Het getal is te groot voor de rekenmachine", "OK", Qt::LeftToRight,
     {"plus"}},
    {"pl", "siedem", "wyczyść wpis", "Kopiuj", "Liczba jest za duża dla kalkulatora", "OK", Qt::LeftToRight,
     {"zero", "minus", "plus"}},
    {"ru", "семь", "очистить ввод", "Копировать", "Число слишком велико для калькулятора", "OK", Qt::LeftToRight,
     {}},
    {"uk", "сім", "очистити введення", "Копіювати", "Число завелике для калькулятора", "OK", Qt::LeftToRight, {}},
    {"cs", "sedm", "vymazat zadání", "Kopírovat", "Číslo je pro kalkulačku příliš velké", "OK", Qt::LeftToRight,
     {"minus", "plus"}},
    {"tr", "yedi", "girişi temizle", "Kopyala", "Sayı hesap makinesi için çok büyük", "Tamam", Qt::LeftToRight, {}},
    // Nor for Swedish.
    {"sv", "sju", "rensa inmatning", "Kopiera", "Talet är för stort för räknaren", "OK", Qt::LeftToRight,
     {"minus", "plus"}},
    {"zh_CN", "七", "清除输入", "复制", "数字太大，计算器无法处理", "确定", Qt::LeftToRight, {}},
    {"ja", "なな", "クリアエントリー", "コピー", "数が大きすぎて計算できません", "OK", Qt::LeftToRight, {}},
    {"ko", "칠", "입력 지우기", "복사", "숫자가 너무 커서 계산할 수 없습니다", "확인", Qt::LeftToRight, {}},
};

const LanguageProbe& Probe()
{
    for (const LanguageProbe& probe : Probes) {
        if (ExpectedLanguage == QLatin1String(probe.Language))
            return probe;
    }
    qFatal("no probe texts for the language \"%s\"", qPrintable(ExpectedLanguage));
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The English texts a screen reader says for the separator the row's
// numbers have, as source texts of the translation: the decimal key's name,
// and the word in a spoken number.
struct SeparatorTexts {
    const char* KeyName;
    const char* Word;
    const char* Disambiguation;  // the same English text, said of the key and in a number
};

SeparatorTexts ExpectedSeparatorTexts()
{
    if (ExpectedSeparator == QLatin1String("."))
        return {"decimal point", "point", nullptr};
    if (ExpectedSeparator == QLatin1String(","))
        return {"decimal comma", "comma", nullptr};
    return {"decimal separator", "decimal separator", "x"};
}

QString Translation(const char* source, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("Calculator", source, disambiguation);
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
    }

    // What a translator checks by reading the list aloud: no two keys
    // sound alike, and no name is left in English by oversight. The names
    // are the tests' own, so a key the window forgets to translate, or one
    // translated into a word another key already has, shows here.
    void spokenNamesAreDistinctAndTranslated()
    {
        QHash<QString, QString> englishOf;
        for (const test_keys::Control& key : test_keys::Keys) {
            const QString name = Key(Text(key.ObjectName))->accessibleName();
            QVERIFY2(!name.isEmpty(), key.ObjectName.data());
            QVERIFY2(!englishOf.contains(name),
                     qPrintable(QStringLiteral("\"%1\" is said for both %2 and %3")
                                    .arg(name, englishOf.value(name), Text(key.Accessible))));
            englishOf.insert(name, Text(key.Accessible));
        }
        // What a screen reader is told a control is; the readout's name is
        // its number, its description says what it is.
        const auto spoken = [this](const test_keys::Control& control) {
            auto* widget = m_Window->findChild<QWidget*>(Text(control.ObjectName));
            if (!widget)
                return QStringLiteral("(no widget %1)").arg(Text(control.ObjectName));
            return control.ObjectName == test_keys::Readout.ObjectName ? widget->accessibleDescription()
                                                                       : widget->accessibleName();
        };
        // In English every control says what the tests' own list says.
        if (ExpectedLanguage == QLatin1String("en")) {
            for (const test_keys::Control& control : test_keys::Controls)
                QCOMPARE(spoken(control), Text(control.Accessible));
            return;
        }

        const auto sameAsEnglish = [](const QString& english) {
            for (std::string_view word : Probe().SameAsEnglish) {
                if (english == Text(word))
                    return true;
            }
            return false;
        };
        for (const test_keys::Control& control : test_keys::Controls) {
            const QString shown = spoken(control);
            const QString english = Text(control.Accessible);
            QVERIFY2(shown != english || sameAsEnglish(english),
                     qPrintable(QStringLiteral("%1 is still \"%2\"").arg(Text(control.ObjectName), shown)));
            // A word on the list that has a translation after all makes
            // the list wrong, and would let that word slip back into English.
            QVERIFY2(!sameAsEnglish(english) || shown == english,
                     qPrintable(QStringLiteral("\"%1\" is listed as said in English but is \"%2\"")
                                    .arg(english, shown)));
        }
        for (std::string_view word : Probe().SameAsEnglish) {
            const bool named = std::any_of(test_keys::Controls.begin(), test_keys::Controls.end(),
                                           [&](const test_keys::Control& c) { return c.Accessible == word; });
            QVERIFY2(named, qPrintable(QStringLiteral("no control is named \"%1\"").arg(Text(word))));
        }
    }

    // A number is spoken with the separator as a word of the language, the
    // word for the separator the numbers have, whatever the language of
    // the messages.
    void separatorIsSpokenAsAWordOfTheLanguage()
    {
        const SeparatorTexts texts = ExpectedSeparatorTexts();
        const QString word = Translation(texts.Word, texts.Disambiguation ? "in a number" : nullptr);
        const QString key = Key("Decimal")->accessibleName();
        // The word itself may be the English one ("point" in French); one
        // left untranslated is the completeness check's to find.
        if (ExpectedLanguage != QLatin1String("en"))
            QVERIFY2(key != QLatin1String(texts.KeyName), qPrintable(key));
        // The whole part in digits, as English has it: how it is said is the
        // spoken numbers' test's.
        const NumberWords digits(QStringLiteral("en"));
        QCOMPARE(SpokenReadout("1" + ExpectedSeparator + "5", ExpectedSeparator, Heard::Readout, digits),
                 "1 " + word + " 5");
        QCOMPARE(SpokenReadout("1" + ExpectedSeparator, ExpectedSeparator, Heard::ReadoutAsTyped, digits), "1 " + word);
    }

    // The desktop's separator may change while the window is open, and back:
    // the key keeps the language's name for each mark it types, the one it
    // had at the start included.
    void decimalKeyKeepsTheLanguageAsItsSeparatorChanges()
    {
        std::string setting = ".";
        m_Window = std::make_unique<Calculator>([&setting] { return setting; });
        const auto nameAfterAKey = [&](const char* separator) {
            setting = separator;
            QTest::mouseClick(Key("Number7"), Qt::LeftButton);
            return Key("Decimal")->accessibleName();
        };
        const QString point = Translation("decimal point");
        const QString comma = Translation("decimal comma");
        const QString other = Translation("decimal separator", "the key");
        if (ExpectedLanguage != QLatin1String("en")) {
            QVERIFY2(point != QLatin1String("decimal point"), qPrintable(point));
            QVERIFY2(comma != QLatin1String("decimal comma"), qPrintable(comma));
        }
        QCOMPARE(Key("Decimal")->accessibleName(), point);
        QCOMPARE(nameAfterAKey(","), comma);
        QCOMPARE(nameAfterAKey("."), point);
        QCOMPARE(nameAfterAKey("\u066B"), other);
        QCOMPARE(nameAfterAKey("."), point);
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
    if (arguments.size() < 3) {
        qCritical("usage: %s LANGUAGE SEPARATOR [QtTest options]", argv[0]);
        return 2;
    }
    ExpectedLanguage = arguments.takeAt(1);
    ExpectedSeparator = arguments.takeAt(1);
    InstallUserLanguage();
    TranslationTest test;
    return QTest::qExec(&test, arguments);
}

#include "translation_test.moc"
