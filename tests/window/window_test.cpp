// The Calculator window driven the way a user drives it: real buttons, found
// by object name, clicked with the mouse. The engine's arithmetic has its own
// tests; these check the wiring, the layout and what the window refuses.

#include "calculator.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The object name of the key with each caption, as the window names them.
QString KeyName(const QString& caption)
{
    static const QHash<QString, QString> names{
        {"/", "Operator0"}, {"+", "Operator1"}, {"X", "Operator2"}, {"-", "Operator3"},
        {"=", "Operator4"}, {".", "Decimal"},   {"%", "Percent"},   {"C", "Cancel"},
        {"CE", "CancelEntry"},
    };
    return names.value(caption, "Number" + caption);
}

// Runs `check` on the application-modal widget once it is up, then closes
// it, so a test that raises a dialog can never hang. Reports whether one came.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> check) : m_Check(std::move(check))
    {
        m_Timer.setInterval(10);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start();
    }

    bool Saw() const { return m_Saw; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            modal = QApplication::activePopupWidget();
        if (!modal) {
            // Two seconds is far beyond any dialog's start; stop rather than
            // wait for one that is not coming.
            if (++m_Polls > 200)
                m_Timer.stop();
            return;
        }
        m_Timer.stop();
        m_Saw = true;
        m_Check(modal);
        modal->close();
    }

    std::function<void(QWidget*)> m_Check;
    QTimer m_Timer;
    int m_Polls = 0;
    bool m_Saw = false;
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Calculator> m_Window;

    [[nodiscard]] bool Open(const std::string& separator = ".")
    {
        m_Window = std::make_unique<Calculator>([separator] { return separator; });
        m_Window->show();
        return QTest::qWaitForWindowActive(m_Window.get());
    }

    QPushButton* Key(const QString& objectName) const
    {
        auto* key = m_Window->findChild<QPushButton*>(objectName);
        if (!key)
            qFatal("no key named %s", qPrintable(objectName));
        return key;
    }

    QLabel* Readout() const { return m_Window->findChild<QLabel*>("Readout"); }

    // The whole number, which the label itself may show cut.
    QString ReadoutText() const { return Readout()->accessibleName(); }

    void Click(const QString& caption) { QTest::mouseClick(Key(KeyName(caption)), Qt::LeftButton); }

    // Clicks through the window's own input path, where modality applies.
    void ClickThroughWindow(const QString& objectName)
    {
        QPushButton* key = Key(objectName);
        QWindow* window = m_Window->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, key->mapTo(m_Window.get(), key->rect().center()));
    }

private Q_SLOTS:
    void cleanup() { m_Window.reset(); }

    void clicksReachTheEngine_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("readouts");  // after each key

        QTest::newRow("opens at zero") << "." << "" << QStringList{};
        QTest::newRow("7 + 2 =") << "." << "7 + 2 =" << QStringList{"7.", "7.", "2.", "9"};
        QTest::newRow("left to right") << "." << "2 + 3 X 4 =" << QStringList{"2.", "2.", "3.", "5", "4.", "20"};
        QTest::newRow("every digit") << "." << "1 2 3 4 5 6 7 8 9 0"
                                     << QStringList{"1.", "12.", "123.", "1234.", "12345.", "123456.",
                                                    "1234567.", "12345678.", "123456789.", "1234567890."};
        QTest::newRow("divide and subtract") << "." << "8 / 2 - 1 ="
                                             << QStringList{"8.", "8.", "2.", "4", "1.", "3"};
        QTest::newRow("minus as a sign") << "." << "5 X - 3 =" << QStringList{"5.", "5.", "-", "-3.", "-15"};
        QTest::newRow("percent") << "." << "5 0 % + 1 =" << QStringList{"5.", "50.", "0.5", "0.5", "1.", "1.5"};
        QTest::newRow("clear entry keeps the sum") << "." << "1 2 + 9 CE 3 ="
                                                   << QStringList{"1.", "12.", "12.", "9.", "0.", "3.", "15"};
        QTest::newRow("clear") << "." << "1 2 + C" << QStringList{"1.", "12.", "12.", "0."};
        QTest::newRow("comma") << "," << "1 . 5 + 2 =" << QStringList{"1,", "1,", "1,5", "1,5", "2,", "3,5"};
        QTest::newRow("comma result") << "," << "0 . 2 5 X 6 =" << QStringList{"0,", "0,", "0,2", "0,25", "0,25", "6,", "1,5"};
        QTest::newRow("arabic separator") << "\u066B" << "1 . 5 X 3 ="
                                          << QStringList{"1\u066B", "1\u066B", "1\u066B5", "1\u066B5", "3\u066B", "4\u066B5"};
    }

    void clicksReachTheEngine()
    {
        QFETCH(QString, separator);
        QFETCH(QString, keys);
        QFETCH(QStringList, readouts);

        QVERIFY(Open(separator.toStdString()));
        QCOMPARE(ReadoutText(), "0" + separator);
        const QStringList captions = keys.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(captions.size(), readouts.size());
        for (qsizetype i = 0; i < captions.size(); ++i) {
            Click(captions[i]);
            QVERIFY2(ReadoutText() == readouts[i],
                     qPrintable(QString("after key %1 (\"%2\"): \"%3\", expected \"%4\"")
                                    .arg(i + 1).arg(captions[i], ReadoutText(), readouts[i])));
            QCOMPARE(Readout()->text(), readouts[i]);
        }
    }

    void divisionByZeroWarns()
    {
        QVERIFY(Open());
        QVERIFY2(m_Window->findChildren<QMessageBox*>().isEmpty(), "the warning box was made before it was needed");
        // The same route as the blocked click below, shown to work while no
        // box is up.
        ClickThroughWindow("Number9");
        QCOMPARE(ReadoutText(), "9.");
        Click("/");
        Click("0");

        struct {
            QMessageBox* box = nullptr;
            QString title, text, readoutWhileUp;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QList<QAbstractButton*> buttons;
            QMessageBox::StandardButtons standard;
            Qt::WindowModality modality = Qt::NonModal;
            QWidget* parent = nullptr;
        } seen;
        ModalWatcher watcher([&](QWidget* modal) {
            seen.box = qobject_cast<QMessageBox*>(modal);
            if (!seen.box)
                return;
            seen.title = seen.box->windowTitle();
            seen.text = seen.box->text();
            seen.icon = seen.box->icon();
            seen.buttons = seen.box->buttons();
            seen.standard = seen.box->standardButtons();
            seen.modality = seen.box->windowModality();
            seen.parent = seen.box->parentWidget();
            // A key clicked while the box is up must not reach the engine;
            // if it did, the readout would show "7." now.
            ClickThroughWindow("Number7");
            seen.readoutWhileUp = ReadoutText();
        });
        Click("=");

        QVERIFY2(watcher.Saw(), "no warning box appeared");
        QVERIFY2(seen.box, "the modal widget is not a message box");
        QCOMPARE(seen.title, "Calculator");
        QCOMPARE(seen.text, "Can't divide by zero");
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(seen.standard, QMessageBox::Ok);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.parent, m_Window.get());
        QCOMPARE(seen.readoutWhileUp, "0.");
        QCOMPARE(ReadoutText(), "9.");

        // Keys work again once the box is gone.
        Click("C");
        QCOMPARE(ReadoutText(), "0.");
    }

    void windowIsFixed()
    {
        QVERIFY(Open());
        QCOMPARE(m_Window->windowTitle(), "Quillomar     Bravelt");
        QCOMPARE(m_Window->size(), QSize(305, 261));
        QCOMPARE(m_Window->minimumSize(), m_Window->size());
        QCOMPARE(m_Window->maximumSize(), m_Window->size());
        const Qt::WindowFlags flags = m_Window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);

        m_Window->resize(600, 500);
        QCOMPARE(m_Window->size(), QSize(305, 261));

        // The icon follows the first frame.
        QTRY_VERIFY(!m_Window->windowIcon().availableSizes().isEmpty());
        const QList<QSize> iconSizes = m_Window->windowIcon().availableSizes();
        for (int size : {16, 32, 48, 64, 128})
            QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString("no %1 px icon").arg(size)));
    }

    void fontIsSetOnceOnTheWindow()
    {
        QVERIFY(Open());
        const QFont font = m_Window->font();
        QCOMPARE(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(font.bold());
        for (QWidget* child : m_Window->findChildren<QWidget*>()) {
            QVERIFY2(!child->testAttribute(Qt::WA_SetFont), qPrintable(child->objectName() + " has a font of its own"));
            QCOMPARE(child->font(), font);
        }
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");  // pixels, inside the container's border

        QTest::newRow("Picture1") << "Picture1" << "" << QRect(16, 48, 177, 201);
        QTest::newRow("Readout") << "Readout" << "" << QRect(16, 16, 272, 25);
        QTest::newRow("7") << "Number7" << "Picture1" << QRect(16, 24, 40, 32);
        QTest::newRow("3") << "Number3" << "Picture1" << QRect(112, 104, 40, 32);
        QTest::newRow("0, double width") << "Number0" << "Picture1" << QRect(16, 144, 88, 32);
        QTest::newRow(".") << "Decimal" << "Picture1" << QRect(112, 144, 40, 32);
        QTest::newRow("X") << "Operator2" << "" << QRect(200, 72, 40, 32);
        QTest::newRow("+") << "Operator1" << "" << QRect(200, 192, 40, 32);
        QTest::newRow("C") << "Cancel" << "" << QRect(248, 72, 40, 32);
        QTest::newRow("=") << "Operator4" << "" << QRect(248, 192, 40, 32);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);

        QVERIFY(Open());
        auto* widget = m_Window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QWidget* parent = container.isEmpty() ? m_Window.get() : m_Window->findChild<QWidget*>(container);
        QCOMPARE(widget->parentWidget(), parent);
        QCOMPARE(widget->geometry(), place.translated(parent->contentsRect().topLeft()));
        QVERIFY(widget->isVisible());
    }

    // Keys must not cover one another: a wrong place in the control table
    // would hide a key without any geometry row noticing.
    void keysDoNotOverlap()
    {
        QVERIFY(Open());
        const QList<QPushButton*> keys = m_Window->findChildren<QPushButton*>();
        QCOMPARE(keys.size(), 19);
        for (QPushButton* a : keys) {
            const QRect inWindow(a->mapTo(m_Window.get(), QPoint()), a->size());
            QVERIFY2(a->parentWidget()->contentsRect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QPushButton* b : keys) {
                if (a != b)
                    QVERIFY2(!inWindow.intersects(QRect(b->mapTo(m_Window.get(), QPoint()), b->size())),
                             qPrintable(a->objectName() + " overlaps " + b->objectName()));
            }
        }
    }

    void tabOrder()
    {
        QVERIFY(Open());
        const QStringList expected{
            "Cancel", "CancelEntry", "Operator1", "Operator3", "Operator2", "Operator0", "Operator4",
            "Percent", "Decimal", "Number0", "Number3", "Number2", "Number1", "Number6", "Number5",
            "Number4", "Number9", "Number8", "Number7", "Cancel",
        };
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Number7");
        QCOMPARE(Readout()->focusPolicy(), Qt::NoFocus);
    }

    void onlySpaceClicks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("readout");

        QTest::newRow("Space clicks the focused key") << int(Qt::Key_Space) << 0 << "75.";
        QTest::newRow("digit 5") << int(Qt::Key_5) << 0 << "7.";
        QTest::newRow("digit 9") << int(Qt::Key_9) << 0 << "7.";
        QTest::newRow("plus") << int(Qt::Key_Plus) << 0 << "7.";
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "7.";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "7.";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "7.";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "7.";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "7.";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "7.";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "7.";
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << "7.";
        QTest::newRow("right arrow") << int(Qt::Key_Right) << 0 << "7.";
        QTest::newRow("down arrow") << int(Qt::Key_Down) << 0 << "7.";
    }

    void onlySpaceClicks()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, readout);

        QVERIFY(Open());
        QGuiApplication::clipboard()->setText("untouched");
        Click("7");
        QPushButton* five = Key("Number5");
        five->setFocus();
        QCOMPARE(QApplication::focusWidget(), five);

        // Through the window, as the platform delivers keys, so shortcuts
        // and the focus chain get their say.
        QTest::keyClick(m_Window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ReadoutText(), readout);
        QCOMPARE(QApplication::focusWidget(), five);
        QCOMPARE(QGuiApplication::clipboard()->text(), "untouched");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void firstFocusIsClear()
    {
        QVERIFY(Open());
        QCOMPARE(QApplication::focusWidget(), Key("Cancel"));
        for (QPushButton* key : m_Window->findChildren<QPushButton*>()) {
            QVERIFY2(!key->autoDefault() && !key->isDefault(), qPrintable(key->objectName()));
            QVERIFY2(key->shortcut().isEmpty(), qPrintable(key->objectName()));
        }
    }

    void captionDecidesWhatKeyDoes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("clicks");  // object names
        QTest::addColumn<QString>("readout");

        QTest::newRow("7 relabelled 3") << "Number7" << "3" << QStringList{"Number7", "Number7"} << "33.";
        QTest::newRow("+ relabelled X") << "Operator1" << "X"
                                        << QStringList{"Number3", "Operator1", "Number4", "Operator4"} << "12";
        QTest::newRow("= relabelled -") << "Operator4" << "-"
                                        << QStringList{"Number9", "Operator4", "Number4", "Operator4"} << "5";
        QTest::newRow("unknown digit") << "Number2" << "Z" << QStringList{"Number1", "Number2"} << ReadoutAfter("1 Z");
    }

    void captionDecidesWhatKeyDoes()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QStringList, clicks);
        QFETCH(QString, readout);

        QVERIFY(Open());
        Key(key)->setText(caption);
        for (const QString& name : clicks)
            QTest::mouseClick(Key(name), Qt::LeftButton);
        QCOMPARE(ReadoutText(), readout);
    }

    void longReadoutIsCutAtTheFront()
    {
        QVERIFY(Open());
        QLabel* readout = Readout();
        const QSize size = readout->size();
        QString typed;
        for (int i = 0; i < 40; ++i) {
            const QString digit = QString::number((i * 7 + 3) % 10);
            Click(digit);
            typed += digit;
        }
        Click(".");
        Click("1");
        Click("2");
        typed += ".12";

        QCOMPARE(ReadoutText(), typed);
        const QString shown = readout->text();
        QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(typed.endsWith(shown.mid(1)), qPrintable(shown));
        QVERIFY(shown.size() > 10);
        QVERIFY(readout->fontMetrics().horizontalAdvance(shown) <= readout->contentsRect().width());
        QCOMPARE(readout->toolTip(), typed);
        QCOMPARE(readout->size(), size);
        QVERIFY(!readout->wordWrap());

        Click("C");
        QCOMPARE(readout->text(), "0.");
        QVERIFY(readout->toolTip().isEmpty());
    }

    void rightClickCopiesTheReadout()
    {
        QVERIFY(Open());
        for (int i = 0; i < 40; ++i)
            Click("8");
        QGuiApplication::clipboard()->setText("before");

        QStringList offered;
        ModalWatcher watcher([&](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == "Copy")
                    action->trigger();
            }
        });
        QLabel* readout = Readout();
        QTest::mouseClick(m_Window->windowHandle(), Qt::RightButton, {},
                          readout->mapTo(m_Window.get(), readout->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.Saw(), 2000);

        QCOMPARE(offered, QStringList{"Copy"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(40, '8') + '.');
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("0") << "Number0" << "zero";
        QTest::newRow("7") << "Number7" << "seven";
        QTest::newRow("/") << "Operator0" << "divide";
        QTest::newRow("+") << "Operator1" << "plus";
        QTest::newRow("X") << "Operator2" << "multiply";
        QTest::newRow("-") << "Operator3" << "minus";
        QTest::newRow("=") << "Operator4" << "equals";
        QTest::newRow(".") << "Decimal" << "decimal point";
        QTest::newRow("%") << "Percent" << "percent";
        QTest::newRow("C") << "Cancel" << "clear";
        QTest::newRow("CE") << "CancelEntry" << "clear entry";
    }

    void accessibleNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QVERIFY(Open());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Key(key));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->role(), QAccessible::Button);
    }

    void everyKeyHasItsOwnAccessibleName()
    {
        QVERIFY(Open());
        QSet<QString> names;
        for (QPushButton* key : m_Window->findChildren<QPushButton*>()) {
            QVERIFY2(!key->accessibleName().isEmpty(), qPrintable(key->objectName()));
            names.insert(key->accessibleName());
        }
        QCOMPARE(names.size(), 19);
    }

    // Qt passes accessibility events on only while a screen reader's bridge
    // is up, which the offscreen platform never has, so the announcement
    // itself is not seen here; what the reader is told is the readout's
    // accessible text, and that must be the whole number, never the cut one.
    void readoutIsExposedAsText()
    {
        QVERIFY(Open(","));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Readout());
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), "0,");
        QCOMPARE(face->text(QAccessible::Description), "readout");

        for (int i = 0; i < 40; ++i)
            Click("6");
        Click(".");
        Click("5");
        QCOMPARE(face->text(QAccessible::Name), QString(40, '6') + ",5");
    }

    void pictureSitsInsideTheBorder()
    {
        QVERIFY(Open());
        auto* panel = m_Window->findChild<QFrame*>("Picture1");
        QCOMPARE(panel->frameShape(), QFrame::WinPanel);
        const QImage picture = QImage(":/keypad-backdrop.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(200, 200));
        const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint inner = panel->contentsRect().topLeft();
        QVERIFY(!inner.isNull());
        // Corners of the picture that no key covers: its own top-left corner,
        // and the bottom row, which the panel's inner edge cuts off.
        for (const QPoint at : {QPoint(0, 0), QPoint(5, 3), QPoint(150, 5), QPoint(3, panel->contentsRect().height() - 1)})
            QCOMPARE(QColor(shown.pixel(inner + at)), QColor(picture.pixel(at)));
        QVERIFY(QColor(shown.pixel(0, 0)) != QColor(picture.pixel(0, 0)));
    }

private:
    // What the engine itself makes of captions, for rows whose answer is the
    // engine's business rather than the window's.
    static QString ReadoutAfter(const QString& captions)
    {
        CalculatorEngine engine({}, [] { return std::string("."); });
        for (const QString& caption : captions.split(' '))
            engine.PressNumber(caption.toStdString());
        return QString::fromStdString(engine.ReadoutText());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
