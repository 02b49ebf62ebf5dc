// The Calculator window driven the way a user drives it: real buttons, found
// by object name, clicked with the mouse. The engine's arithmetic has its own
// tests; these check the wiring, the layout and what the window refuses.

#include "calculator.h"
#include "window_controls.h"
#include "dialog_watch.h"
#include "keys.h"
#include "offscreen_default.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The size is passed along because a string_view need not end in a null byte; the bytes are read
// as UTF-8, which a caption or name outside ASCII needs.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of the key with each caption.
QString KeyName(const QString& caption)
{
    // The temporary std::string lives until the end of this statement, so the lookup can read it
    // while the name found is turned into a QString with its own characters.
    return ToQString(test_keys::KeyWithCaption(caption.toStdString()).ObjectName);
}

// The rectangle is relative to the inside of the control's container, not to the window;
// controls() shifts it by the container's border before comparing.
QRect PixelRect(const test_keys::Control& control)
{
    using test_keys::Pixels;
    // Each of the four values is converted on its own, so the right edge is the converted left
    // plus the converted width, not the conversion of their sum, which rounding could make a pixel
    // different.
    return QRect(Pixels(control.Left), Pixels(control.Top), Pixels(control.Width), Pixels(control.Height));
}

// The window's client area, as the design gives it.
const QSize WindowSize(test_keys::Pixels(test_keys::ClientWidth), test_keys::Pixels(test_keys::ClientHeight));

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it makes the QApplication, while the choice of platform can
    // still take effect. It is public because the macro's code calls it from outside the class.
    static void initMain() { RunOffscreenWithoutDisplay(); }

private:
    // Empty between rows, so no typed number, pending sum or changed caption carries over from one
    // row to the next.
    std::unique_ptr<Calculator> m_Window;
    // Answers every dialog; one a test did not ask for fails that test.
    DialogWatch m_Dialogs;

    // The outcome is returned, not checked here: a QVERIFY in a helper leaves only the helper, and
    // the test would run on without a usable window. Callers therefore wrap this in QVERIFY.
    [[nodiscard]] bool Open(const std::string& separator = ".") { return OpenCalculator(m_Window, separator); }

    // Found by object name, not by caption, so a key is still found after
    // captionDecidesWhatKeyDoes() has given it another text.
    QPushButton* Key(const QString& objectName) const { return FindKey(*m_Window, objectName); }

    QLabel* Readout() const { return FindReadout(*m_Window); }

    // The whole number, which the label itself may show cut.
    QString ReadoutText() const { return Readout()->accessibleName(); }

    // The caption is looked up in the control table, not on the buttons, so it means the key's
    // designed caption even after a relabelling. The event goes straight to the button, past the
    // window's modality check.
    void Click(const QString& caption) { QTest::mouseClick(Key(KeyName(caption)), Qt::LeftButton); }

    // Clicks through the window's own input path, where modality applies.
    void ClickThroughWindow(const QString& objectName)
    {
        // The click is aimed at a point of the window, the key's centre, and Qt decides which
        // widget there receives it. The window handle exists only once the window has been created
        // natively, so the window must be open by now.
        QPushButton* key = Key(objectName);
        QWindow* window = m_Window->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, key->mapTo(m_Window.get(), key->rect().center()));
    }

private Q_SLOTS:
    // QtTest runs this after each row, failed ones too. The list is copied before Reset() and
    // checked last, because a failing QVERIFY2 returns at once and would otherwise leave the old
    // window and the watch's state to the next row.
    void cleanup()
    {
        const QStringList unexpected = m_Dialogs.Unexpected();
        m_Dialogs.Reset();
        m_Window.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialogs: " + unexpected.join("; ")));
    }

    // The keys column is split at spaces, with one expected readout for each key. A typed whole
    // number carries the separator at its end and a result does not: 7 + 2 = shows "7.", "7.",
    // "2." and then "9".
    void clicksReachTheEngine_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("readouts");  // after each key

        // With no keys the loop in the test does not run, so this row checks the opening readout
        // alone.
        QTest::newRow("opens at zero") << "." << "" << QStringList{};
        QTest::newRow("7 + 2 =") << "." << "7 + 2 =" << QStringList{"7.", "7.", "2.", "9"};
        // The X key first finishes 2 + 3 and shows 5, then = gives 5 times 4, 20. Giving
        // multiplication precedence would end in 14.
        QTest::newRow("left to right") << "." << "2 + 3 X 4 =" << QStringList{"2.", "2.", "3.", "5", "4.", "20"};
        QTest::newRow("every digit") << "." << "1 2 3 4 5 6 7 8 9 0"
                                     << QStringList{"1.", "12.", "123.", "1234.", "12345.", "123456.",
                                                    "1234567.", "12345678.", "123456789.", "1234567890."};
        QTest::newRow("divide and subtract") << "." << "8 / 2 - 1 ="
                                             << QStringList{"8.", "8.", "2.", "4", "1.", "3"};
        // A minus straight after an operator starts a negative number instead of replacing the
        // operator: the readout goes to "-", then "-3.", and 5 times -3 gives -15.
        QTest::newRow("minus as a sign") << "." << "5 X - 3 =" << QStringList{"5.", "5.", "-", "-3.", "-15"};
        // Percent divides the entry by a hundred at once, 50 to 0.5, and the result serves as the
        // left side of the addition: 0.5 + 1 = 1.5.
        QTest::newRow("percent") << "." << "5 0 % + 1 =" << QStringList{"5.", "50.", "0.5", "0.5", "1.", "1.5"};
        // CE turns the 9 into "0." but leaves 12 + waiting, so typing 3 and = gives 15.
        QTest::newRow("clear entry keeps the sum") << "." << "1 2 + 9 CE 3 ="
                                                   << QStringList{"1.", "12.", "12.", "9.", "0.", "3.", "15"};
        // Unlike CE, C drops the pending sum too.
        QTest::newRow("clear") << "." << "1 2 + C 3 =" << QStringList{"1.", "12.", "12.", "0.", "3.", "3."};
        // The key's caption is a full stop whatever the desktop's separator is, so the clicks say
        // "." while the readouts show a comma. Clicking it after 1 leaves "1," as it was; the 5
        // then makes "1,5".
        QTest::newRow("comma") << "," << "1 . 5 + 2 =" << QStringList{"1,", "1,", "1,5", "1,5", "2,", "3,5"};
        QTest::newRow("comma result") << "," << "0 . 2 5 X 6 =" << QStringList{"0,", "0,", "0,2", "0,25", "0,25", "6,", "1,5"};
        QTest::newRow("arabic separator") << "\u066B" << "1 . 5 X 3 ="
                                          << QStringList{"1\u066B", "1\u066B", "1\u066B5", "1\u066B5", "3\u066B", "4\u066B5"};
    }

    // Opens the window with the row's separator, then clicks the keys one by one, comparing after
    // each, so a failure names the first key that went wrong and not just a wrong end result.
    void clicksReachTheEngine()
    {
        QFETCH(QString, separator);
        QFETCH(QString, keys);
        QFETCH(QStringList, readouts);

        QVERIFY(Open(separator.toStdString()));
        QCOMPARE(ReadoutText(), "0" + separator);
        const QStringList captions = keys.split(' ', Qt::SkipEmptyParts);
        // Must hold before the loop, which indexes both lists with the same i; a row with too few
        // readouts would read past the end.
        QCOMPARE(captions.size(), readouts.size());
        for (qsizetype i = 0; i < captions.size(); ++i) {
            Click(captions[i]);
            // The three strings go into a single arg() call, which fills its places in one pass,
            // so the % key's caption cannot be taken for part of another place marker.
            QVERIFY2(ReadoutText() == readouts[i],
                     qPrintable(QString("after key %1 (\"%2\"): \"%3\", expected \"%4\"")
                                    .arg(i + 1).arg(captions[i], ReadoutText(), readouts[i])));
            // The numbers in these rows are short enough to fit, so the label must show the same
            // text as the whole number kept in its accessible name.
            QCOMPARE(Readout()->text(), readouts[i]);
        }
    }

    // The window hands the engine the source itself, not what it said
    // once: a separator changed between two keys shows at the next one.
    void separatorIsAskedForAtEveryKey()
    {
        // Held by a shared_ptr that the lambda copies, because cleanup() destroys the window after
        // this function has returned; a reference to a local string would dangle until then.
        auto separator = std::make_shared<std::string>(".");
        // Built here and not through Open(), which takes a separator's text and has no way to pass
        // a source that changes its answer later.
        m_Window = std::make_unique<Calculator>([separator] { return *separator; });
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
        QCOMPARE(ReadoutText(), "0.");
        *separator = ",";
        Click("C");
        QCOMPARE(ReadoutText(), "0,");
        // The number is typed wholly under the comma: 2, then the "." key, then 5 must read "2,5".
        Click("2");
        Click(".");
        Click("5");
        QCOMPARE(ReadoutText(), "2,5");
        *separator = "\u066B";
        Click("X");
        Click("4");
        QCOMPARE(ReadoutText(), "4\u066B");
    }

    void divisionByZeroWarns()
    {
        QVERIFY(Open());
        // Looked for before any key is clicked; a box built together with the window would show up
        // here as its child.
        QVERIFY2(m_Window->findChildren<QMessageBox*>().isEmpty(), "the warning box was made before it was needed");
        // The same route as the blocked click below, shown to work while no
        // box is up.
        ClickThroughWindow("Number9");
        QCOMPARE(ReadoutText(), "9.");
        Click("/");
        Click("0");

        // Filled in while the box is up and checked after it has gone. A QVERIFY inside the
        // callback would leave only the callback, and the box may no longer exist by then, so its
        // properties are copied and the box pointer itself is later compared with null and never
        // followed.
        struct {
            QMessageBox* box = nullptr;
            QString title, text, readoutWhileUp;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QList<QAbstractButton*> buttons;
            QMessageBox::StandardButtons standard;
            Qt::WindowModality modality = Qt::NonModal;
            QWidget* parent = nullptr;
            bool modal = false;
        } seen;
        // Must be set before the = click, because the box runs its own event loop inside that
        // click and the callback has to be in place when it appears. Capturing by reference is
        // fine as the click happens while seen is still in scope.
        m_Dialogs.Expect(1, [&](QWidget* dialog) {
            // Any other kind of dialog leaves the pointer null, which is reported further down as
            // "the dialog is not a message box".
            seen.box = qobject_cast<QMessageBox*>(dialog);
            if (!seen.box)
                return;
            seen.title = seen.box->windowTitle();
            seen.text = seen.box->text();
            seen.icon = seen.box->icon();
            seen.buttons = seen.box->buttons();
            seen.standard = seen.box->standardButtons();
            seen.modality = seen.box->windowModality();
            seen.parent = seen.box->parentWidget();
            // Has to be asked now: once the box has closed, the application has no active modal
            // widget to compare with.
            seen.modal = QApplication::activeModalWidget() == seen.box;
            // A key clicked while the box is up must not reach the engine;
            // if it did, the readout would show "7." now.
            ClickThroughWindow("Number7");
            seen.readoutWhileUp = ReadoutText();
        });
        // Does not return until the watch has answered the box, so everything in seen is filled in
        // by the next line.
        Click("=");

        // Checked first, as without a box the other fields would still hold their defaults and
        // fail with misleading messages.
        QVERIFY2(m_Dialogs.Answered() == 1, "no warning box appeared");
        QVERIFY2(seen.box, "the dialog is not a message box");
        QVERIFY2(seen.modal, "the warning box is not the active modal widget");
        QCOMPARE(seen.title, "Calculator");
        QCOMPARE(seen.text, "Can't divide by zero");
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(seen.standard, QMessageBox::Ok);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.parent, m_Window.get());
        QCOMPARE(seen.readoutWhileUp, "0.");
        // After the warning the readout goes back to the left operand, 9, where it showed the
        // divisor "0." while the box was up.
        QCOMPARE(ReadoutText(), "9.");

        // Keys work again once the box is gone.
        Click("C");
        QCOMPARE(ReadoutText(), "0.");
    }

    // The watch itself: a box or a popup menu no test asked for, or one
    // more than it asked for, is answered at once and written down, so it
    // fails the test that raised it instead of waiting for a click.
    void dialogWatchAnswersBoxesNoTestAskedFor()
    {
        m_Dialogs.Expect(1);
        for (const char* text : {"asked for", "one too many"})
            QMessageBox(QMessageBox::Warning, "Stray", text, QMessageBox::Ok).exec();
        QMessageBox(QMessageBox::Question, "Stray", "two buttons", QMessageBox::Yes | QMessageBox::No).exec();
        QMenu menu;
        menu.setWindowTitle("Stray");
        menu.addAction("entry");
        // Closed by the timer only where the watch missed it, so that the
        // test fails on the list below rather than at ctest's time-out.
        QTimer::singleShot(2000, &menu, &QMenu::close);
        menu.exec(QPoint(0, 0));
        const QStringList unexpected = m_Dialogs.Unexpected();
        const int answered = m_Dialogs.Answered();
        m_Dialogs.Reset();
        QCOMPARE(answered, 1);
        QCOMPARE(unexpected, (QStringList{"QMessageBox \"Stray\": \"one too many\"",
                                          "QMessageBox \"Stray\": \"two buttons\"", "QMenu \"Stray\""}));
    }

    void windowIsFixed()
    {
        QVERIFY(Open());
        QCOMPARE(m_Window->windowTitle(), "Quillomar     Bravelt");
        QCOMPARE(m_Window->size(), WindowSize);
        // Equal minimum and maximum sizes are what make the window fixed; the resize further down
        // must then be held to the maximum.
        QCOMPARE(m_Window->minimumSize(), m_Window->size());
        QCOMPARE(m_Window->maximumSize(), m_Window->size());
        const Qt::WindowFlags flags = m_Window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);

        m_Window->resize(WindowSize * 2);
        QCOMPARE(m_Window->size(), WindowSize);

        // The icon follows the first frame.
        QTRY_VERIFY(!m_Window->windowIcon().availableSizes().isEmpty());
        // Every rendering the resources hold, as the installed icons are.
        const QList<QSize> iconSizes = m_Window->windowIcon().availableSizes();
        // The number in the file name is the edge length: a file named calculator-48.png would
        // require a 48 by 48 size in the window's icon. Other files in the resources are passed
        // over.
        const QRegularExpression rendering(QStringLiteral("^calculator-([0-9]+)\\.png$"));
        int renderings = 0;
        for (const QString& file : QDir(QStringLiteral(":/")).entryList(QDir::Files)) {
            const QRegularExpressionMatch match = rendering.match(file);
            if (!match.hasMatch())
                continue;
            ++renderings;
            const int size = match.captured(1).toInt();
            QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString("no %1 px icon").arg(size)));
        }
        // Without this the loop would pass with nothing checked if the resource names changed and
        // no file matched.
        QVERIFY(renderings > 1);
    }

    void fontIsSetOnceOnTheWindow()
    {
        QVERIFY(Open());
        const QFont font = m_Window->font();
        // Compared with the desktop's own general font, so the test does not depend on which fonts
        // a machine has.
        QCOMPARE(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(font.bold());
        for (QWidget* child : m_Window->findChildren<QWidget*>()) {
            // Qt sets this attribute on a widget that was given a font with setFont(). A child
            // without it inherits, so changing the window's font reaches it.
            QVERIFY2(!child->testAttribute(Qt::WA_SetFont), qPrintable(child->objectName() + " has a font of its own"));
            QCOMPARE(child->font(), font);
        }
    }

    // Every control where the design puts it: place and size in pixels
    // inside its container's border, the container itself, and the caption.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");  // pixels, inside the container's border

        // One row for each entry of the control table, so a control added there is tested without
        // a change here. An empty container name stands for the window itself.
        for (const test_keys::Control& control : test_keys::Controls) {
            const QString name = ToQString(control.ObjectName);
            const QString caption = ToQString(control.Caption);
            QTest::newRow(qPrintable(caption.isEmpty() ? name : name + " " + caption))
                << name << caption << (control.Container == test_keys::Parent::Picture1 ? "Picture1" : "")
                << PixelRect(control);
        }
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, container);
        QFETCH(QRect, place);

        QVERIFY(Open());
        auto* widget = m_Window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QWidget* parent = container.isEmpty() ? m_Window.get() : m_Window->findChild<QWidget*>(container);
        QCOMPARE(widget->parentWidget(), parent);
        // The table counts from inside the container's border and geometry() from its outer
        // corner. With the panel's two-pixel frame, a key designed at (10, 10) is expected at (12,
        // 12).
        QCOMPARE(widget->geometry(), place.translated(parent->contentsRect().topLeft()));
        QVERIFY(widget->isVisible());

        // The name decides which type is required; whatever is neither the panel nor the readout
        // must be a push button with the table's caption.
        if (name == "Picture1") {
            QVERIFY(qobject_cast<QFrame*>(widget));
        } else if (name == "Readout") {
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(label);
            // Open() uses a full stop by default, so the caption the table gives the readout must
            // match the opening text in that separator.
            QCOMPARE(label->text(), caption);
        } else {
            auto* key = qobject_cast<QPushButton*>(widget);
            QVERIFY(key);
            QCOMPARE(key->text(), caption);
        }
    }

    // The window holds the panel, the readout and the keys beside the
    // keypad, and the panel holds the keypad's own keys; nothing else.
    void containersHoldTheirControlsAndNoOthers()
    {
        QVERIFY(Open());
        QStringList inWindow{"Picture1", "Readout"}, inPanel;
        for (const test_keys::Control& key : test_keys::Keys)
            (key.Container == test_keys::Parent::Picture1 ? inPanel : inWindow) << ToQString(key.ObjectName);
        // Direct children only, or the panel's keys would be listed under the window too. A widget
        // missing, extra or in the wrong container changes one of the lists; sorting makes the
        // order of creation irrelevant.
        const auto children = [](QWidget* parent) {
            QStringList names;
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                names << child->objectName();
            names.sort();
            return names;
        };
        inWindow.sort();
        inPanel.sort();
        QCOMPARE(children(m_Window.get()), inWindow);
        QCOMPARE(children(m_Window->findChild<QWidget*>("Picture1")), inPanel);
    }

    // Keys must not cover one another: a wrong place in the control table
    // would hide a key without any geometry row noticing.
    void keysDoNotOverlap()
    {
        QVERIFY(Open());
        const QList<QPushButton*> keys = m_Window->findChildren<QPushButton*>();
        // Keeps the loops below from passing because keys are missing.
        QCOMPARE(keys.size(), qsizetype(test_keys::Keys.size()));
        for (QPushButton* a : keys) {
            // Keys sit in two different parents, so their own geometries cannot be compared; both
            // are mapped to the window first. Keys that merely touch are allowed: one 40 pixels
            // wide at x = 0 ends at pixel 39, and the next may start at 40.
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
        // The keys in tab order, and round to the first again.
        QStringList expected;
        for (const std::string_view caption : test_keys::TabOrder)
            expected << ToQString(test_keys::KeyWithCaption(caption).ObjectName);
        // The first key is added again at the end, so the walk has to close the circle and not
        // just reach the last key.
        expected << expected.front();
        QCOMPARE(expected.front(), "Cancel");
        // Through the window, so that a box that took the focus fails the
        // comparison instead of the program.
        const auto focused = [] {
            QWidget* widget = QApplication::focusWidget();
            return widget ? widget->objectName() : QStringLiteral("(no focus)");
        };
        // The first entry is the focus the window opens with, before any Tab. Each Tab then adds
        // one entry, until the list is as long as the expected one.
        QStringList visited{focused()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(m_Window->windowHandle(), Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, expected);

        // Backtab from the first key goes round to the last.
        QTest::keyClick(m_Window->windowHandle(), Qt::Key_Backtab);
        // The last entry is the first key repeated, so the last key is one before it: for keys A,
        // B, C the list is A, B, C, A and size - 2 gives C.
        QCOMPARE(focused(), expected[expected.size() - 2]);
        // Neither the readout nor the panel is ever a stop.
        QCOMPARE(Readout()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_Window->findChild<QWidget*>("Picture1")->focusPolicy(), Qt::NoFocus);
    }

    // The test types 7 and puts the focus on the 5 key. If the keystroke clicks that key the
    // readout becomes "75."; if the window refuses it, "7." stays.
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
        // A known text, so that a Ctrl+C taken by the window would be noticed even though the
        // readout stays the same.
        QGuiApplication::clipboard()->setText("untouched");
        Click("7");
        QPushButton* five = Key("Number5");
        five->setFocus();
        QCOMPARE(QApplication::focusWidget(), five);

        // Through the window, as the platform delivers keys, so shortcuts
        // and the focus chain get their say.
        QTest::keyClick(m_Window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ReadoutText(), readout);
        // An ordinary Qt button moves the focus at an arrow key, which the readout alone would not
        // show.
        QCOMPARE(QApplication::focusWidget(), five);
        QCOMPARE(QGuiApplication::clipboard()->text(), "untouched");
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A key acts when it is let go, as a push button does: a press that
    // slides off the key, or a Space press that Escape calls back, does
    // nothing. Nothing acts on any press.
    void keyActsWhenLetGo_data()
    {
        // A gesture is a list of steps separated by spaces, carried out in order by the chain of
        // comparisons in the test.
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("readout");

        QTest::newRow("click") << "press release" << "75.";
        QTest::newRow("press slid off the key") << "press release-elsewhere" << "7.";
        QTest::newRow("Space") << "space-press space-release" << "75.";
        QTest::newRow("Escape calls back Space") << "space-press escape space-release" << "7.";
    }

    void keyActsWhenLetGo()
    {
        QFETCH(QString, gesture);
        QFETCH(QString, readout);

        QVERIFY(Open());
        Click("7");
        QPushButton* five = Key("Number5");
        five->setFocus();
        QWindow* window = m_Window->windowHandle();
        // Both points are in the window's coordinates because the events go to the window. Qt
        // delivers a release to the widget that took the press, so letting go over the readout
        // still reaches the 5 key, which then sees the pointer outside itself.
        const QPoint on = five->mapTo(m_Window.get(), five->rect().center());
        const QPoint elsewhere = Readout()->mapTo(m_Window.get(), Readout()->rect().center());
        for (const QString& step : gesture.split(' ')) {
            if (step == "press")
                QTest::mousePress(window, Qt::LeftButton, {}, on);
            else if (step == "release")
                QTest::mouseRelease(window, Qt::LeftButton, {}, on);
            else if (step == "release-elsewhere")
                QTest::mouseRelease(window, Qt::LeftButton, {}, elsewhere);
            else if (step == "space-press")
                QTest::keyPress(window, Qt::Key_Space);
            else if (step == "space-release")
                QTest::keyRelease(window, Qt::Key_Space);
            else if (step == "escape")
                QTest::keyClick(window, Qt::Key_Escape);
            // Matches "press" and "space-press" but neither release nor "escape", so the number is
            // checked while the key is still held down.
            if (step.endsWith("press"))
                QCOMPARE(ReadoutText(), "7.");
        }
        QCOMPARE(ReadoutText(), readout);
    }

    void firstFocusIsClear()
    {
        QVERIFY(Open());
        QCOMPARE(QApplication::focusWidget(), Key("Cancel"));
        for (QPushButton* key : m_Window->findChildren<QPushButton*>()) {
            // A default button could be set off by Return, and a shortcut by its own key
            // combination, beside the Space press that onlySpaceClicks() allows. Qt makes a
            // shortcut by itself from a caption with an ampersand, so the captions are covered
            // too.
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
        // The engine is handed the caption, not the key's index.
        QTest::newRow("0 relabelled 4") << "Number0" << "4" << QStringList{"Number0", "Number2"} << "42.";
        // Clicks 3, the relabelled plus, 4 and =. The answer 12 shows that the caption X was used;
        // the key's original meaning would give 7.
        QTest::newRow("+ relabelled X") << "Operator1" << "X"
                                        << QStringList{"Number3", "Operator1", "Number4", "Operator4"} << "12";
        // The relabelled key is clicked twice as a minus: the first starts 9 -, the second
        // finishes 9 - 4 and shows 5.
        QTest::newRow("= relabelled -") << "Operator4" << "-"
                                        << QStringList{"Number9", "Operator4", "Number4", "Operator4"} << "5";
        // Whatever the caption, the engine writes it as the digit typed.
        QTest::newRow("unknown digit") << "Number2" << "Z" << QStringList{"Number1", "Number2"} << "1Z.";
        // Keys outside the two arrays do what they are, whatever they show.
        QTest::newRow(". relabelled 5") << "Decimal" << "5" << QStringList{"Number1", "Decimal", "Number2"} << "1.2";
        // C is clicked after 1 + 2. It must still clear to "0."; acting on its new caption would
        // give 3.
        QTest::newRow("C relabelled =") << "Cancel" << "="
                                        << QStringList{"Number1", "Operator1", "Number2", "Cancel"} << "0.";
    }

    void captionDecidesWhatKeyDoes()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QStringList, clicks);
        QFETCH(QString, readout);

        QVERIFY(Open());
        // Changed on a window already open, so the new caption counts only if it is read when the
        // key is clicked and not when the window is built.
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
            // Gives 3, 0, 7, 4, 1, 8, 5, 2, 9, 6 and over again: no leading zero to be dropped,
            // and digits varied enough that a cut from the wrong end is noticed.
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
        // An ellipsis with nothing or little behind it would pass the checks above, so a fair
        // number of digits must remain.
        QVERIFY(shown.size() > 10);
        QVERIFY(readout->fontMetrics().horizontalAdvance(shown) <= readout->contentsRect().width());
        // The label must cut the text and not grow to make room for it.
        QCOMPARE(readout->size(), size);
        QVERIFY(!readout->wordWrap());

        Click("C");
        QCOMPARE(readout->text(), "0.");
    }

    void rightClickCopiesTheReadout()
    {
        QVERIFY(Open());
        // Forty digits are more than the label shows, so copying the visible, shortened text would
        // fail the comparison at the end.
        for (int i = 0; i < 40; ++i)
            Click("8");
        QGuiApplication::clipboard()->setText("before");

        QStringList offered;
        // The context menu is answered by the same watch as the dialogs, so it has to be announced
        // before the click or cleanup() would report it as a stray.
        m_Dialogs.Expect(1, [&](QWidget* popup) {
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
        // Sent through the window, because Qt makes the context menu event from a right click
        // there; a mouse event sent straight to the label would not bring up the menu.
        QTest::mouseClick(m_Window->windowHandle(), Qt::RightButton, {},
                          readout->mapTo(m_Window.get(), readout->rect().center()));
        // Retried for up to two seconds, since the menu may be answered after the click has
        // returned.
        QTRY_COMPARE_WITH_TIMEOUT(m_Dialogs.Answered(), 1, 2000);

        QCOMPARE(offered, QStringList{"Copy"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(40, '8') + '.');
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
        // A panel with no border would have its contents at (0, 0), and the comparisons below
        // would then prove nothing about the picture being inside it.
        QVERIFY(!inner.isNull());
        // Corners of the picture that no key covers: its own top-left corner,
        // and the bottom row, which the panel's inner edge cuts off.
        for (const QPoint at : {QPoint(0, 0), QPoint(5, 3), QPoint(150, 5), QPoint(3, panel->contentsRect().height() - 1)})
            QCOMPARE(QColor(shown.pixel(inner + at)), QColor(picture.pixel(at)));
        // The panel's outermost pixel belongs to the bevel, so it must differ from the picture's
        // corner.
        QVERIFY(QColor(shown.pixel(0, 0)) != QColor(picture.pixel(0, 0)));
    }

    // The readout's look as its properties set it, and as it is painted:
    // a one-pixel black line round a white field, and black text at the
    // right-hand end.
    void readoutLook()
    {
        QVERIFY(Open());
        QLabel* readout = Readout();
        QCOMPARE(readout->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(readout->frameShape(), QFrame::Box);
        QCOMPARE(readout->frameShadow(), QFrame::Plain);
        QCOMPARE(readout->frameWidth(), 1);
        QVERIFY(readout->autoFillBackground());
        QCOMPARE(readout->backgroundRole(), QPalette::Window);
        QCOMPARE(readout->foregroundRole(), QPalette::WindowText);
        QCOMPARE(readout->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(readout->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(readout->font(), m_Window->font());
        QVERIFY(readout->font().bold());
        QCOMPARE(readout->font().pointSizeF(), 9.75);

        const QImage shown = Grab(readout);
        const int right = shown.width() - 1, bottom = shown.height() - 1;
        // Walks the four sides of the rectangle that lies inset pixels inside the widget's edge: 0
        // is the border line itself, 1 the line just inside it.
        const auto ring = [&](int inset, QColor colour, const char* what) {
            for (int x = inset; x <= right - inset; ++x) {
                for (int y : {inset, bottom - inset})
                    QVERIFY2(QColor(shown.pixel(x, y)) == colour, qPrintable(PixelText(what, shown, x, y)));
            }
            for (int y = inset; y <= bottom - inset; ++y) {
                for (int x : {inset, right - inset})
                    QVERIFY2(QColor(shown.pixel(x, y)) == colour, qPrintable(PixelText(what, shown, x, y)));
            }
        };
        ring(0, Qt::black, "border");
        // A failing QVERIFY2 in the lambda returns from the lambda only, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        ring(1, Qt::white, "background");
        if (QTest::currentTestFailed())
            return;

        // Inside the border only white, black and the greys between them,
        // which edge smoothing makes of black text.
        int firstInk = -1, lastInk = -1, darkest = 255;
        for (int y = 1; y < bottom; ++y) {
            for (int x = 1; x < right; ++x) {
                const QColor colour(shown.pixel(x, y));
                // The gap between a pixel's strongest and weakest channel: 0 for a pure grey, 120
                // for (200, 120, 80). Up to 16 is let through as grey.
                const int spread = std::max({colour.red(), colour.green(), colour.blue()})
                    - std::min({colour.red(), colour.green(), colour.blue()});
                QVERIFY2(spread <= 16, qPrintable(PixelText("not grey", shown, x, y)));
                if (colour == Qt::white)
                    continue;
                // With the channels this close together, green alone serves as the brightness.
                darkest = std::min(darkest, colour.green());
                if (firstInk < 0 || x < firstInk)
                    firstInk = x;
                lastInk = std::max(lastInk, x);
            }
        }
        // The value starts at 255, so a readout with no text at all fails here as well as one
        // whose text is too pale.
        QVERIFY2(darkest <= 64, qPrintable(QString("the darkest text pixel is %1").arg(darkest)));
        QVERIFY2(firstInk > shown.width() / 2, qPrintable(QString("\"0.\" starts at x = %1").arg(firstInk)));
        QVERIFY2(right - lastInk <= 12, qPrintable(QString("\"0.\" ends at x = %1 of %2").arg(lastInk).arg(right)));
    }

    // A sunken bevel: its top and left edges are darker than the bottom and
    // right ones, on both of its two lines.
    void panelIsSunken()
    {
        QVERIFY(Open());
        auto* panel = m_Window->findChild<QFrame*>("Picture1");
        QCOMPARE(panel->frameShape(), QFrame::WinPanel);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        // The two lines compared below are these two pixels of frame.
        QCOMPARE(panel->frameWidth(), 2);

        const QImage shown = Grab(panel);
        const int right = shown.width() - 1, bottom = shown.height() - 1;
        const auto light = [&](int x, int y) { return QColor(shown.pixel(x, y)).lightness(); };
        for (int line : {0, 1}) {
            for (int y : {10, shown.height() / 2, bottom - 10})
                QVERIFY2(light(line, y) < light(right - line, y),
                         qPrintable(QString("line %1 at y = %2: left %3, right %4")
                                        .arg(line).arg(y).arg(light(line, y)).arg(light(right - line, y))));
            for (int x : {10, shown.width() / 2, right - 10})
                QVERIFY2(light(x, line) < light(x, bottom - line),
                         qPrintable(QString("line %1 at x = %2: top %3, bottom %4")
                                        .arg(line).arg(x).arg(light(x, line)).arg(light(x, bottom - line))));
        }
    }

private:
    // The widget as painted, one pixel per device-independent pixel.
    static QImage Grab(QWidget* widget)
    {
        // On a scaled screen the grab has more pixels than the widget has units. Scaling it back
        // lets the tests index it with widget coordinates; the default fast scaling picks existing
        // pixels and blends no new colours.
        QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (image.size() != widget->size())
            image = image.scaled(widget->size());
        return image;
    }

    static QString PixelText(const char* what, const QImage& image, int x, int y)
    {
        return QString("%1 at (%2, %3) is %4").arg(what).arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
    }
};

// Supplies main(), which makes the application and runs the slots. The moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
